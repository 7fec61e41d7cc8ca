#pragma once

#include "platform/audio/SoundComponent.h"
#include "platform/audio/SoundEvent.h"

namespace kd {

/// A plain source: plays one clip, under the listener's volume and pause.
class AudioSource : public SoundComponent {
public:
    // A change to these takes effect at the next Play.
    AudioClipPtr clip;
    bool loop = false;
    std::string bus = "bus:/";
    /// Set it to {} for a sound that is the same everywhere.
    SoundRange range{5, 80};

    // A change to these is heard at once.
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    /// Neither the listener's volume nor its pause applies.
    bool ignoresListener = false;

    AudioSource();

    /// From the beginning. Does nothing without a clip.
    void Play() override;
    void Stop() override;
    void SetPaused(bool paused);
    /// False while paused by SetPaused.
    bool IsPlaying() const;
};

}  // namespace kd
