/*
 * Plays a clip by wrapping it in a one-layer event made afresh at each Play. The same Playback is
 * used every time, so a source never overlaps itself.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/SoundSystem.h"

namespace kd {

AudioSource::AudioSource() : SoundComponent(std::make_shared<Playback>()) {}

void AudioSource::Play() {
    if (!clip) return;
    playback_->event =
        std::make_shared<SoundEvent>(SoundEvent{.bus = bus, .layers = {{clip}}, .loop = loop, .range = range});
    playback_->source = this;
    playback_->follows = Object();
    playback_->paused = false;
    Shared<SoundSystem>().Start(playback_);
}

void AudioSource::Stop() {
    // The temporary handle shares this playback, so stopping it silences the source without a
    // fade.
    EventInstance(playback_).Stop(StopMode::Immediate);
}

void AudioSource::SetPaused(bool paused) {
    playback_->paused = paused;
}

bool AudioSource::IsPlaying() const {
    return playback_->playing && !playback_->paused;
}

}  // namespace kd
