/*
 * Turns each tick of RaceManager's clock into the seconds left until MaxRaceTime and shows them,
 * with a pulse and a ticking sound near the end. SetUrgent acts only when the state flips, so
 * TimerUpdate can call it on every tick. Pausing the game pauses the sound too.
 */
#include "race/KnockOutTimer.h"

#include "platform/audio/EventEmitter.h"
#include "platform/ui/Text.h"
#include "race/RaceManager.h"

namespace kd {
namespace {

// Seconds before the knockout.
constexpr float UrgentFrom = 11;
constexpr float ReviveFrom = 2;
constexpr float StillFrom = 1;

}  // namespace

void KnockOutTimer::OnEnable() {
    Listen(RaceManager::Timer_Update, &KnockOutTimer::TimerUpdate);
    Listen(OnGameStateChangedEvent.GameEvent, &KnockOutTimer::HandleOnGameStateChangedEvent);
}

void KnockOutTimer::OnCreate() {
    if (!soundEmitter) soundEmitter = Object().Get<EventEmitter>();
    // Built once and held paused; SetUrgent plays and pauses this same tween.
    tweenAnimation =
        tween::Scale(*this, timerText->Object(), Vec3(1.25f), 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
    tweenAnimation.Pause();
}

void KnockOutTimer::TimerUpdate(float currentTime) {
    RaceManager& race = *RaceManager::instance;
    race.isRevived = false;
    // Zero means no time limit, so there is nothing to count down.
    if (gameplayData.MaxRaceTime <= 0) return;

    const float remaining = std::max(0.0f, gameplayData.MaxRaceTime - currentTime);
    // The fraction is cut off and whole minutes are dropped: 9.8 shows 09, 75 shows 15.
    timerText->text = fmt::format("{:02}", int(remaining) % 60);
    SetUrgent(remaining <= UrgentFrom && race.isRaceStarted);
    if (remaining <= ReviveFrom && race.IsPlayerLast()) race.RevivePlayer();
    // Has to follow SetUrgent, which may have just started the pulse.
    if (remaining <= StillFrom) tweenAnimation.Pause();
    // The clock has stopped, so nothing else would silence the tick.
    if (!race.timerIsRunning) soundEmitter->Stop();
}

void KnockOutTimer::SetUrgent(bool urgent) {
    if (urgent == isStartAnimation) return;
    isStartAnimation = urgent;
    timerText->color = urgent ? colors::Red : colors::White;
    if (urgent) {
        tweenAnimation.Play();
        soundEmitter->Play();
    } else {
        tweenAnimation.Pause();
        // The pulse may have been paused in mid-swing, so the size is put back by hand.
        timerText->Object().SetLocalScale(Vec3(1));
        soundEmitter->Stop();
    }
}

void KnockOutTimer::HandleOnGameStateChangedEvent(GameState state) {
    if (!soundEmitter->IsPlaying()) return;
    if (state == GameState::GAMEPLAY || state == GameState::PAUSED) soundEmitter->SetPaused(state == GameState::PAUSED);
}

}  // namespace kd
