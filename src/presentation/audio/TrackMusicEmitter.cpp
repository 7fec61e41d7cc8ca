/*
 * Starts the music when the player enters the trigger and stops it when the player leaves or a
 * race-over state arrives. `musicEmitter` must be set, as it is used unchecked.
 */
#include "presentation/audio/TrackMusicEmitter.h"

#include "foundation/Channels.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "presentation/audio/RaceOver.h"

namespace kd {
namespace {

// Tag and layer must both match, so a part tagged Player on another layer does not count.
bool IsPlayer(const SceneObject& object) {
    return object.tag == tags::Player && object.layer == layers::Player;
}

}  // namespace

void TrackMusicEmitter::OnEnable() {
    Listen(Shared<OnGameStateChanged>().GameEvent, [this](GameState state) {
        if (IsRaceOver(state)) musicEmitter->Stop();
    });
}

void TrackMusicEmitter::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.Object())) return;
    Log::Info("Something Triggered Enter {} Tag {}", other.Object().name, other.Object().tag);
    musicEmitter->Play();
}

void TrackMusicEmitter::OnTriggerExit(Collider& other) {
    // Without this check, a rival leaving the volume would cut the player's music.
    if (!IsPlayer(other.Object())) return;
    Log::Info("Something Triggered Exit {} Tag {}", other.Object().name, other.Object().tag);
    musicEmitter->Stop();
}

}  // namespace kd
