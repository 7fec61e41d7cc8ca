#pragma once

#include <map>

#include "platform/audio/AudioSource.h"

namespace kd {

/// The state behind an event instance, an emitter or a plain source. Private to platform/audio.
struct Playback {
    std::shared_ptr<const SoundEvent> event;
    /// Set for a plain source, which supplies volume and pitch.
    Ref<AudioSource> source;
    /// Takes the place of `position` while it lives.
    Ref<SceneObject> follows;
    Vec3 position{0};
    float volume = 1;
    std::map<std::string, float, std::less<>> parameters;

    bool playing = false;
    bool paused = false;
    bool released = false;
    /// The fade, 0..1. A stopped sound is heard until this has fallen to 0.
    float level = 0;
    /// Seconds into the clips.
    double elapsed = 0;
    /// Its clock waits a frame, so that a sound started between two frames does not lose its attack.
    bool justStarted = false;
    /// Tells one start from every other.
    std::uint32_t run = 0;
    /// The sound system's frame in which it was last started.
    std::uint64_t startFrame = 0;

    float Parameter(std::string_view name) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? 0 : found->second;
    }
};

}  // namespace kd
