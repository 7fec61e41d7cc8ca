/*
 * Plays the crowd's emitter when the game enters ambientState and stops it once the race is over.
 * Other states leave it as it is, and a new crowd status plays it again only during ambientState.
 */
#include "presentation/audio/CrowdAmbient.h"

#include "foundation/GameStateController.h"
#include "platform/render/DebugDraw.h"
#include "presentation/audio/RaceOver.h"

namespace kd {

void CrowdAmbient::HandleGameStateChanged(GameState state) {
    AmbientAudio::HandleGameStateChanged(state);
    if (state == ambientState) {
        SoundEmitter->Play();
    } else if (IsRaceOver(state)) {
        SoundEmitter->Stop();
    }
}

void CrowdAmbient::PlayAudio(int crowdStatus) {
    CurrentAudioIndex = crowdStatus;
    // Asks the controller, since game_State knows only the changes heard while listening. Without
    // a controller nothing plays.
    const auto& states = GameStateController::Instance;
    if (states && states->CurrentGameState == ambientState) SoundEmitter->Play();
}

void CrowdAmbient::DrawGizmo() const {
    constexpr float Radius = 10;
    Color color = GizmoColor;
    color.a = alphaChannel;
    Shared<DebugDraw>().Sphere(Object().Position(), Radius, color);
}

}  // namespace kd
