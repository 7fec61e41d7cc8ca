#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/SoundEvent.h"
#include "platform/scene/Component.h"

namespace kd {

/// A plain source: plays one clip, under the listener's volume and pause.
class AudioSource : public Component {
public:
    // A change to these takes effect at the next Play.
    AudioClipPtr clip;
    bool loop = false;
    std::string bus = "bus:/";
    /// Set it to {} for a sound that is the same everywhere.
    SoundRange range{5, 80};
    bool playOnStart = false;

    // A change to these is heard at once.
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    /// Neither the listener's volume nor its pause applies.
    bool ignoresListener = false;

    AudioSource();

    /// From the beginning. Does nothing without a clip.
    void Play();
    void Stop();
    void SetPaused(bool paused);
    /// False while paused by SetPaused.
    bool IsPlaying() const;

private:
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    std::shared_ptr<Playback> playback_;
};

}  // namespace kd
