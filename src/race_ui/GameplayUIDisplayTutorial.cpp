/*
 * Drives the steps of the tutorial race: each step hides the previous one's objects, shows its own
 * after a delay, and saves the progress. Tutorial() restores the screen for the step already
 * reached, while TutorialShiftStep() moves forward and never back. Step 2 can schedule step 3 by
 * itself, and step 3 leads straight into step 4.
 */
#include "foundation/data/SaveManager.h"
#include "race/RaceManager.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

enum TutorialStep { Throttle, Countdown, Steering, Braking, LastStep, EarlyHints };

constexpr float PromptDelay = 2;  // real seconds
constexpr float SteeringSeconds = 5;

}  // namespace

void TutorialStepStatus::ApplyButtonStatus() const {
    DisableButtons();
    for (const auto& object : stepObjectActive) object->SetActive(true);
}

void TutorialStepStatus::DisableButtons() const {
    for (const auto& object : stepObjectDeactive) object->SetActive(false);
}

Routine TutorialStepStatus::EnableOnDelay(float realSeconds) const {
    // The coroutine uses this object again after the wait, so the entry in the step list must not
    // move or vanish meanwhile.
    co_await RealSeconds(realSeconds);
    ApplyButtonStatus();
}

void GameplayUIDisplay::Tutorial() {
    const int step = gamePlayData.TutorialStepCount;
    // Outside the tutorial, or once step 4 is reached, just the steering hint is played.
    if (!gamePlayData.IsTutorial || step >= LastStep) return gameplayUIManager->EnableSteerAnimation();

    Step(step).ApplyButtonStatus();
    RaceManager::instance->EnableGameplayUI();
    if (step >= Braking) {
        gameplayUIManager->DisableSteerAnimation();
        Step(EarlyHints).DisableButtons();
    }
}

void GameplayUIDisplay::TutorialShiftStep(int step) {
    if (gamePlayData.TutorialStepCount > LastStep) gamePlayData.IsTutorial = false;
    // Triggers may repeat: after step 2, another 2 or a 1 is dropped and a 3 goes through.
    if (!gamePlayData.IsTutorial || step <= previousStep) return;

    previousStep = gamePlayData.TutorialStepCount = step;
    UpdateTutorialSteps();
    if (step > 0) Step(step - 1).DisableButtons();
    // This step starts the race countdown in place of a delayed prompt.
    if (step == Countdown) {
        Run(RaceManager::instance->RaceStartingCounter());
        Step(Countdown).DisableButtons();
    } else {
        Run(Step(step).EnableOnDelay(PromptDelay));
    }
    // Step 3's prompt is due after 2 real seconds and step 4's after 4. The count is moved to 4
    // and saved right away, while previousStep stays at 3.
    if (step == Braking) {
        Step(Braking).DisableButtons();
        Run(Step(LastStep).EnableOnDelay(2 * PromptDelay));
        gamePlayData.TutorialStepCount = LastStep;
        UpdateTutorialSteps();
    }
    Log::Info("TutorialShiftStep: {}", step);
    gameplayUIManager->EnableGameplayUI();
}

void GameplayUIDisplay::UpdateTutorialSteps() {
    const int step = gamePlayData.TutorialStepCount;
    Log::Info("Updating tutorial Steps: {}", step);
    if (gamePlayData.gameMode != GameModes::CAMPAIGN || !gamePlayData.IsTutorial || step > LastStep) return;

    SendEvent(fmt::format("TutorialStep_{}", gameData.TutorialStepCount));
    gameData.TutorialStepCount = step;
    if (step == LastStep) gameData.IsMenuTutorial = true;
    SaveManager::SaveData(gameData);
    // With tap steering, step 3 follows after 5 seconds. If something else reached it first, the
    // late call is dropped as a repeat.
    if (step == Steering && gameData.ControlSetting->ControlMode == ControlMode::tap) {
        Run(MoveToNextTutorialAfterDelay(Braking, SteeringSeconds));
    }
}

Routine GameplayUIDisplay::MoveToNextTutorialAfterDelay(int step, float seconds) {
    co_await Seconds(seconds);
    TutorialShiftStep(step);
}

void GameplayUIDisplay::OnDisable() {
    // Leaving the screen counts as having reached step 4 at least; a higher count is kept.
    gamePlayData.TutorialStepCount = std::max<int>(gamePlayData.TutorialStepCount, LastStep);
}

}  // namespace kd
