#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// Holds the game's one current state and broadcasts every change. Which state may follow which is up to the callers.
class GameStateController : public Component {
public:
    static inline Ref<GameStateController> Instance;

    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    GameState CurrentGameState = GameState::LOADING;

    /// Returns once every listener has handled it. The current state is broadcast again like any other.
    void ChangeGameState(GameState state);
    GameState GetGameState() const { return CurrentGameState; }

private:
    void OnCreate() override;
};

}  // namespace kd
