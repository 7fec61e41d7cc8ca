/*
 * Stores the new state and then broadcasts it, from a controller that outlives scene loads.
 */
#include "foundation/GameStateController.h"

#include "foundation/Singleton.h"

namespace kd {

void GameStateController::OnCreate() {
    KeepFirst(Instance, *this);
}

void GameStateController::ChangeGameState(GameState state) {
    // Set before the broadcast, so a listener that asks for the current state gets the new one.
    CurrentGameState = state;
    OnGameStateChangedEvent.InvokeEvent(state);
}

}  // namespace kd
