#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Tween.h"

namespace kd {

class EventEmitter;
class Text;

/// Counts down to the next knockout, and has the revive offered when the player is about to be the one.
class KnockOutTimer : public Component {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    Ref<Text> timerText;
    /// The text is red and pulsing.
    bool isStartAnimation = false;
    /// The tick; taken from the timer's own object unless set.
    Ref<EventEmitter> soundEmitter;
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();

    void TimerUpdate(float currentTime);

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleOnGameStateChangedEvent(GameState state);
    void SetUrgent(bool urgent);

    Tween tweenAnimation;
};

}  // namespace kd
