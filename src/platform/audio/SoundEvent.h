#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace kd {

/// A factor that follows one of an event's parameters, along straight lines between points and level beyond them.
struct ParameterCurve {
    std::string parameter;
    /// (parameter value, factor), by rising value.
    std::vector<Vec2> points;

    float At(float value) const;
};

/// One recording of an event. Its gain and pitch are the products of their curves.
struct SoundLayer {
    AudioClipPtr clip;
    float gain = 1;
    std::vector<ParameterCurve> gainBy;
    std::vector<ParameterCurve> pitchBy;
};

/// Where a positioned sound is heard: in full up to `full` metres away, and not at all from `silent` metres on.
struct SoundRange {
    float full = 0;
    float silent = 0;

    bool IsPositioned() const { return silent > 0; }
    float GainAt(float distance) const;
};

/// What an event path stands for: layers that start together. Parameters start at 0.
struct SoundEvent {
    std::string path;
    std::string bus = "bus:/";
    std::vector<SoundLayer> layers;
    bool loop = false;
    /// Empty for a sound that is the same everywhere.
    SoundRange range;
    /// Seconds in which a loop swells when started, and any sound dies away when stopped.
    float fade = 0;
    /// Each instance of a loop is off pitch by up to this fraction and starts at a place of its own, so that many
    /// are heard as many.
    float detune = 0;
    /// For what answers the player on a screen that pauses all other sound.
    bool ignoresPause = false;
};

}  // namespace kd
