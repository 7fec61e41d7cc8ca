#include "platform/audio/EventEmitter.h"

#include "platform/audio/SoundSystem.h"

namespace kd {

EventEmitter::EventEmitter(EventReference initialEvent)
    : SoundComponent(std::make_shared<Playback>()), event(std::move(initialEvent)) {}

void EventEmitter::Play() {
    if (!playback_->event || playback_->event->path != event) {
        Instance().Stop(StopMode::Immediate);
        playback_->event = Shared<SoundSystem>().Find(event);
    }
    playback_->follows = Object();
    playback_->paused = false;
    Instance().Start();
}

void EventEmitter::Stop() {
    // The sound may take longer to die away than the object.
    if (IsPlaying()) playback_->position = Object().Position();
    Instance().Stop();
}

}  // namespace kd
