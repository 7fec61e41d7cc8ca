#pragma once

#include "foundation/data/GameData.h"
#include "race/AcknowledgeData.h"
#include "race/GameObjectives.h"
#include "race/SpawnPositionReference.h"
#include "race/TimerCounter.h"

namespace kd {

class GameplayUIManager;

/// Race control: the countdown, the clock, the knockouts, the verdict and what a won race pays.
class RaceManager : public Component {
public:
    using TimerUpdate = Event<float>;

    static inline Ref<RaceManager> instance;
    /// Raised with the clock in every frame in which it runs.
    static inline TimerUpdate Timer_Update;

    Ref<GameplayUIManager> gameplay_UIManager;
    GameplayData& gamePlayData = Shared<GameplayData>();
    GameData& gameData = Shared<GameData>();
    /// In spawn order, so the player's is the first.
    std::vector<Ref<SceneObject>> motorBikes;
    OnCutSceneStarted& OnCutSceneStartedEvent = Shared<OnCutSceneStarted>();
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();
    OnRaceStarted& OnRaceStartedEvent = Shared<OnRaceStarted>();
    OnAllBikesCounterChanged& onAllBikesCounterChanged = Shared<OnAllBikesCounterChanged>();
    OnAcknowledgeChanged& OnAcknowledgeChangedEvent = Shared<OnAcknowledgeChanged>();
    /// Bikes still in the race.
    int playerCounter = 0;
    Ref<SceneObject> FinshLine;
    Ref<SceneObject> startLine;
    EnvironmentReferences environmentReferences;
    float currentTime = 0;         // seconds
    float RaceStartCountDown = 3;  // steps
    bool timerIsRunning = false;
    float knockOutMinimumTime = 15;  // seconds between knockouts
    TimerCounter currentTimer;
    /// The level's objective was achieved in an earlier race.
    bool isObjectiveAlreadyCompleted = false;
    /// This race may still unlock a level.
    bool isNextLevelSet = true;
    /// From the end of the intro until the grants.
    bool isRaceStarted = false;
    bool isRevived = false;

    Routine RaceStartingCounter();
    void InitializeRace();
    /// Shows the controls ahead of the countdown.
    void EnableGameplayUI();
    /// A bike has finished: PLAYER_WIN for the player's, OPPONENT_WIN for any other.
    void UpdateRaceStatus(RaceStatus status);

    void FinishRound();
    void DisableStartLine();
    void GetEnvironmentReferences(const EnvironmentReferences& references);
    void MotoBikeSpawnedNotifier(SceneObject& bike) { motorBikes.emplace_back(bike); }
    void RemoveSpawnedBike(SceneObject& bike);

    std::string GetCurrentTime() const { return TimerCounter::ConvertAndDisplayTime(currentTime); }
    float CurrentTime() const { return currentTime; }
    SceneObject& GetMotorBike(int index) const { return *motorBikes.at(index); }
    int& AllBikesCounter() { return playerCounter; }
    /// Whole laps, at least one.
    int TotalLaps() const { return std::max(1, int(gamePlayData.TotalLaps)); }
    GameplayData& GamePlay_Data() const { return gamePlayData; }

    /// Knocks out the riders whose time is up.
    void KnockOutModeElemination();
    /// Whether the player holds the last place that is still running.
    bool IsPlayerLast() const;
    /// Stops the race and offers the revive.
    void RevivePlayer();
    void RevivePlayerOnVideo();
    /// The player declines the revive.
    void EliminatePlayerOnVideo();
    /// Hands a knockout race over to the interface, after a pause.
    Routine LevelComplete();
    void CompleteLevelTrigger() { Run(LevelComplete()); }

    /// Pays a won race: experience, coins, passes, the trophy level and the next level.
    void UnlockNextLevel();
    void UpdateLevelAccordingToCup(CategoryClass cup);
    void UpdateGameData();
    /// The experience that a 0-based place earns.
    static int ExperienceFor(int place);
    /// For a race that is being left: the scene runs on for a few frames without its track, and with the next
    /// race's knockout time, so nobody may be ranked or knocked out any more.
    static void StopTracking();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { timerCoroutine.Stop(); }

    void HandleOnCutSceneEndedEvent();
    void ShowStartHint();
    void StartClock();
    Routine RunClock();
    Routine TimeOver();

    void JudgePlayerFinish();
    void CompleteObjectiveCheck();
    void DuelObjectiveCheck();
    void MarkLevelObjectiveAchieved(std::string_view logPrefix);
    void CompleteRace();

    void KnockOutLastRider();
    void WinKnockOut(int lastRow);
    void EliminateRow(int row);
    void ScheduleNextKnockOut();
    void Announce(AcknowledgeType type, int rank, bool isPlayer);

    void PayLevelRewards();
    int PlayerPosition() const;

    GameObjectives& objectives_ = Shared<GameObjectives>();
    Task timerCoroutine;
};

}  // namespace kd
