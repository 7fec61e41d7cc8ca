/*
 * Subscribes to the game state and crowd channels whenever it is enabled; both handlers are
 * virtual, so a derived class's overrides receive the events.
 */
#include "presentation/audio/AmbientAudio.h"

#include "foundation/Channels.h"

namespace kd {

AmbientAudio::AmbientAudio()
    : OnGameStateChangedEvent(Shared<OnGameStateChanged>()), AmbientIntegerChanged(Shared<OnIntegerChanged>()) {}

void AmbientAudio::OnEnable() {
    SoundEmitter = Object().Find<EventEmitter>();
    Listen(OnGameStateChangedEvent.GameEvent, &AmbientAudio::HandleGameStateChanged);
    Listen(AmbientIntegerChanged.GameEvent, &AmbientAudio::PlayAudio);
}

}  // namespace kd
