#pragma once

#include "platform/audio/EventEmitter.h"

namespace kd {

enum class GameState;
struct OnGameStateChanged;
struct OnIntegerChanged;

/// Base of the sources that follow the game state and the crowd's excitement.
class AmbientAudio : public Component {
public:
    OnGameStateChanged& OnGameStateChangedEvent;
    OnIntegerChanged& AmbientIntegerChanged;
    /// Found on this object.
    Ref<EventEmitter> SoundEmitter;
    /// The state in which it plays.
    GameState ambientState{};
    GameState game_State{};
    int CurrentAudioIndex = 1;
    std::string Parameter = "Crowd_Status";

    AmbientAudio();

    virtual void HandleGameStateChanged(GameState state) { game_State = state; }
    virtual void PlayAudio(int /*crowdStatus*/) {}

protected:
    void OnEnable() override;
};

}  // namespace kd
