/*
 * Stages a search that a state change can interrupt. Each change stops the routine, and
 * PanelUIState runs it again until found_ is set. The progress lives in members rather than in the
 * coroutine, which is what lets a new run continue an old one.
 */
#include "menus/spare/MultiplayerScreen.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

constexpr float FlipSeconds = 0.2f;
constexpr float PulseStepSeconds = 0.2f;

}  // namespace

void MultiplayerScreen::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    // Stopped even when the same state is announced again, so two searches never flip the portrait
    // at once.
    SearchOpponentRoutine.Stop();
    if (gamestate != PanelUIState) return;
    UIStateIsActive = true;
    AnimateTitleObject();
    if (!found_) SearchOpponentRoutine = Run(SearchOpponent());
}

void MultiplayerScreen::HandleOnCoinsUpdatedEvent() {
    if (UIStateIsActive) UpdateCoinAmount();
}

Routine MultiplayerScreen::SearchOpponent() {
    // Still true after an interruption, so the remaining flips are kept: leaving after 10 of 35
    // resumes with 25.
    if (!routineInProgress) BeginSearch();
    while (flipsLeft_ > 0) {
        // Counted before the wait, so a flip cut off while waiting is not repeated.
        --flipsLeft_;
        FlipPortrait();
        co_await Seconds(FlipSeconds);
    }
    ShowFound();
}

void MultiplayerScreen::BeginSearch() {
    routineInProgress = true;
    SearchingOpponentLabel->text = "SEARCHING FOR OPPONENT . . .";
    StartLevelBtn->SetActive(false);
    SearchingOpponentAnimator->SetEnabled(true);
    flipsLeft_ = Chance().Range(30, 40);
}

void MultiplayerScreen::FlipPortrait() {
    const int count = int(OpponentSprites.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    // Any but the one that is showing, if there is another.
    portrait_ = (portrait_ + Chance().Range(1, count)) % count;
    OpponentImage->sprite = OpponentSprites[portrait_];
}

void MultiplayerScreen::ShowFound() {
    SearchingOpponentLabel->text = " OPPONENT FOUND! ";
    SearchingOpponentLabel->color = colors::White;
    SearchingOpponentAnimator->SetEnabled(false);
    Pulse(SearchingOpponentLabel->Object());
    // The start is offered only after the three steps of the pulse, 0.6 seconds in all.
    Pulse(OpponentImage->Object()).OnComplete([this] { StartLevelBtn->SetActive(true); });
    routineInProgress = false;
    found_ = true;
}

Tween MultiplayerScreen::Pulse(SceneObject& target) {
    Tween pulse = tween::Sequence(*this).SetEase(Ease::InOutExpo).Unscaled();
    // Ending on 1.0 leaves the target at its normal size.
    for (const float scale : {0.9f, 1.1f, 1.0f})
        pulse.Append(tween::Scale(*this, target, Vec3(scale), PulseStepSeconds));
    return pulse;
}

}  // namespace kd
