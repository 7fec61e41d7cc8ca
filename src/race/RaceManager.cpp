/*
 * Runs a race from the end of the intro: a stepped countdown, then InitializeRace, then a clock
 * coroutine that raises Timer_Update in each frame. Spawn events collect the bikes in motorBikes
 * beforehand, and InitializeRace counts them, resets their laps and sets them driving, so they
 * must have spawned by then. The clock also checks for the end of a time attack and for knockouts,
 * and it runs for as long as timerIsRunning holds.
 */
#include "race/RaceManager.h"

#include "bike/RaceInterfaces.h"
#include "foundation/data/PlayerSessionManager.h"
#include "platform/audio/Audio.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/GameManager.h"
#include "race/LapSystem.h"
#include "race/RankManager.h"
#include "race/SpawningSystem.h"
#include "race/WaypointsSystem.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

constexpr float CountdownStep = 1.5f;  // seconds
/// From this step on, the tutorial leaves the start to race control.
constexpr int TutorialLastStep = 4;
constexpr int LevelThatKeepsItsStartPole = 2;

}  // namespace

void RaceManager::OnCreate() {
    // The first one created keeps the role; a later copy switches itself off and leaves the
    // instance alone.
    if (instance) {
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    instance = this;
    // Undoes a slowed or stopped time left over from before.
    Time::SetScale(1);
}

void RaceManager::OnEnable() {
    Listen(SpawningSystem::PlayerBikeSpawned, &RaceManager::MotoBikeSpawnedNotifier);
    Listen(SpawningSystem::AIBikeSpawned, &RaceManager::MotoBikeSpawnedNotifier);
    Listen(SpawnPositionReference::EnvironmentReference, &RaceManager::GetEnvironmentReferences);
    Listen(OnCutSceneEndedEvent.GameEvent, &RaceManager::HandleOnCutSceneEndedEvent);
    Listen(OnCutSceneStartedEvent.GameEvent, [this](const auto&) {
        Log::Info("Intro begins; tutorial: {}, bikes: {}", gamePlayData.IsTutorial, motorBikes.size());
    });
}

void RaceManager::OnStart() {
    Audio::SetListenerVolume(gamePlayData.AudioVolume.MusicVolume);
    gamePlayData.Current_RaceStatus = RaceStatus::NONE;
}

void RaceManager::RemoveSpawnedBike(SceneObject& bike) {
    std::erase(motorBikes, &bike);
}

void RaceManager::GetEnvironmentReferences(const EnvironmentReferences& references) {
    environmentReferences = references;
    FinshLine = references.levelFinishPole;
    startLine = references.LevelStartPole;

    // Needs the WaypointsSystem to exist and to hold at least one tracking point by the time the
    // references arrive.
    const SceneObject& first = *WaypointsSystem::instance->LapTrackingPoints.at(0);
    startLine->SetPosition(first.Position());
    startLine->SetLocalRotation(first.LocalRotation());
}

void RaceManager::FinishRound() {
    FinshLine->SetActive(true);
}

void RaceManager::DisableStartLine() {
    // This returns before the finish pole is touched, so that level keeps both poles as they are.
    if (gamePlayData.CurrentLevel == LevelThatKeepsItsStartPole) return;
    if (startLine->ChildCount() > 0 && startLine->Child(0).IsActiveSelf()) {
        startLine->Child(0).SetActive(false);
        environmentReferences.SpawnPosition->SetActive(false);
    }
    startLine->SetActive(false);
    FinshLine->SetActive(true);
}

void RaceManager::HandleOnCutSceneEndedEvent() {
    if (gamePlayData.IsTutorial && gamePlayData.TutorialStepCount < TutorialLastStep) {
        GameplayUIDisplay::instance->Tutorial();
    } else {
        Run(RaceStartingCounter());
    }
    // Set in both branches, and so before the countdown is over; the clock itself starts only in
    // InitializeRace.
    isRaceStarted = true;
}

void RaceManager::EnableGameplayUI() {
    gameplay_UIManager->GameplayStart();
}

Routine RaceManager::RaceStartingCounter() {
    gameplay_UIManager->Race_CountDown();
    gameplay_UIManager->FadeCountDown(true);
    co_await Seconds(1);

    // With the default of 3 the loop runs steps 1 and 2, and step 2 is the last. The race then
    // begins 1 + 2 * 1.5 = 4 seconds after the intro.
    for (int step = 1; float(step) < RaceStartCountDown; ++step) {
        const bool isLast = float(step) >= RaceStartCountDown - 1;
        gameplay_UIManager->CountDownLight.UpdateLight(step);
        if (auto* sound = GameplayAudioManager::Instance.Get()) {
            isLast ? sound->PlayRaceStartSound() : sound->PlayLevelStartCounter();
        }
        if (isLast) gameplay_UIManager->FadeCountDown(false);
        // Asked during the countdown, before this race can achieve the objective itself.
        isObjectiveAlreadyCompleted = GameManager::Instance->IsModeObjectiveAlreadyCompleted();
        co_await Seconds(CountdownStep);
    }
    InitializeRace();
}

void RaceManager::InitializeRace() {
    playerCounter = int(motorBikes.size());
    for (const auto& bike : motorBikes) {
        bike->Get<IMotorDriving>().StartDriving();
        auto& laps = bike->Get<LapSystem>();
        laps.TotalLaps = TotalLaps();
        laps.CurrentLaps = 1;
    }
    gameplay_UIManager->GameplayStart();

    // Kept as a copy, so the interval stays known even if MaxRaceTime moves during the race.
    knockOutMinimumTime = gamePlayData.MaxRaceTime;
    onAllBikesCounterChanged.InvokeEvent(playerCounter);
    gamePlayData.Current_RaceStatus = RaceStatus::RACE_STARTED;
    RankManager::instance->InitializeLeaderBoardDisplayUI(std::min(playerCounter, RankManager::ListedRows));
    isNextLevelSet = true;
    // Ranking begins only after the lap counters above have been reset.
    WaypointsSystem::instance->IsTrackingRanking = true;
    ShowStartHint();
    StartClock();

    const bool isRookie = gamePlayData.CurrentAnalyticsTrophieCup == CategoryClass::Rookie;
    // With exactly one lap the finish pole is shown from the start in a Rookie race and hidden in
    // the others. Half a lap shows it in both cases, two laps in neither.
    FinshLine->SetActive(isRookie ? gamePlayData.TotalLaps <= 1 : gamePlayData.TotalLaps < 1);

    onAllBikesCounterChanged.InvokeEvent(playerCounter);
    OnRaceStartedEvent.InvokeEvent();
    if (PlayerSessionManager::Instance) PlayerSessionManager::Instance->MarkGameAsPlayed();
}

void RaceManager::ShowStartHint() {
    if (gamePlayData.IsTutorial && gamePlayData.TutorialStepCount == 1) {
        gamePlayData.TutorialStepCount = 2;
        GameplayUIDisplay::instance->TutorialShiftStep(2);
    } else if (gamePlayData.ControlSetting->ControlMode == ControlMode::swipe) {
        gameplay_UIManager->EnableSteerAnimation();
    }
}

void RaceManager::StartClock() {
    // Stops an earlier clock first, or two coroutines would both advance currentTime. The time is
    // not reset, so a restarted clock carries on from where it stood.
    timerCoroutine.Stop();
    timerIsRunning = true;
    timerCoroutine = Run(RunClock());
}

void RaceManager::StopTracking() {
    // Either object may already be gone while a race is being left, hence the checks.
    if (WaypointsSystem::instance) WaypointsSystem::instance->IsTrackingRanking = false;
    if (instance) instance->timerIsRunning = false;
}

Routine RaceManager::RunClock() {
    while (timerIsRunning) {
        currentTime = TimerCounter::UpdateTime(currentTime);
        if (gamePlayData.CurrentMode == Modes::TIME_ATTACK && currentTime > gamePlayData.MaxRaceTime) {
            Run(TimeOver());
        } else if (currentTime >= gamePlayData.MaxRaceTime && gamePlayData.gameMode != GameModes::ELIMINATION &&
                   objectives_.IsHasObjectiveType(ObjectiveType::KnockoutRace)) {
            KnockOutModeElemination();
        }
        // Raised even if the checks above have just stopped the clock, which gives KnockOutTimer a
        // last tick on which to silence its sound.
        Timer_Update.Raise(currentTime);
        co_await NextFrame();
    }
}

Routine RaceManager::TimeOver() {
    // Cleared before the wait, so that RunClock ends and cannot start this routine again.
    timerIsRunning = false;
    co_await NextFrame();
    gameplay_UIManager->LevelFailed();
}

}  // namespace kd
