#pragma once

#include "platform/audio/SoundComponent.h"

namespace kd {

/// Plays an event where its object is, until the emitter is disabled.
/// Volume and parameters may be set at any time, and are kept from one play to the next.
class EventEmitter : public SoundComponent {
public:
    /// A change takes effect at the next Play.
    EventReference event;

    explicit EventEmitter(EventReference initialEvent = {});

    /// From the beginning, unpaused; a loop that is already playing carries on.
    void Play() override;
    void Stop() override;
    bool IsPlaying() const { return Instance().IsPlaying(); }

    void SetPaused(bool paused) { Instance().SetPaused(paused); }
    float Volume() const { return Instance().Volume(); }
    void SetVolume(float volume) { Instance().SetVolume(volume); }
    float Parameter(std::string_view name) const { return Instance().Parameter(name); }
    void SetParameter(std::string_view name, float value) { Instance().SetParameter(name, value); }
    EventInstance Instance() const { return EventInstance(playback_); }
};

}  // namespace kd
