/*
 * Runs the knockout rounds: a round takes riders off the bottom of the ranking, or halts the race
 * to offer the player a revive when they are last. KnockOutModeElemination starts a round, and
 * RevivePlayerOnVideo and EliminatePlayerOnVideo are the two ways out of the offer. The count in
 * playerCounter works together with RankManager's rows, where row playerCounter - 1 is the next to
 * go. Getting down to the target place leads to WinKnockOut.
 */
#include "bike/RaceInterfaces.h"
#include "platform/ui/Canvas.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

constexpr float HandOverDelay = 4;  // real seconds

}  // namespace

void RaceManager::KnockOutModeElemination() {
    // Passed in this very frame, the player has had no offer yet; the count would drop with nobody put out.
    if (isRaceStarted && IsPlayerLast()) return RevivePlayer();
    // UnlockNextLevel clears isRaceStarted on a win, so a later pass of the same batch cannot win
    // again.
    for (int i = 0; i < gamePlayData.EliminateCounterPerTime && playerCounter > 1; ++i) KnockOutLastRider();
    onAllBikesCounterChanged.InvokeEvent(playerCounter);
    ScheduleNextKnockOut();
}

void RaceManager::KnockOutLastRider() {
    // Lowering first gives the last row: 8 riders leave a count of 7, and row 7 holds place 8.
    const int row = --playerCounter;
    const Player& last = RankManager::instance->allPlayers.at(row);

    // The player leaves the race only by declining a revive.
    if (last.Name == gamePlayData.PlayerName) {
        objectives_.ObjectiveSucceed(ObjectiveType::KnockoutRace, float(PlayerPosition()));
    } else if (gamePlayData.PositionToAchive >= float(playerCounter) && isRaceStarted) {
        // With a target of 3 and four riders left, the count falls to 3 and this knockout wins the
        // race.
        WinKnockOut(row);
    } else {
        Announce(AcknowledgeType::ELEMINATION, last.Rank, false);
        EliminateRow(row);
    }
}

void RaceManager::WinKnockOut(int lastRow) {
    objectives_.ObjectiveCompleted(ObjectiveType::KnockoutRace);
    timerIsRunning = false;
    gamePlayData.Current_RaceStatus = RaceStatus::PLAYER_WIN;

    // Frozen before the player's final report, which may reorder the running rows and leave
    // lastRow naming someone else.
    EliminateRow(lastRow);
    GetMotorBike(0).Get<TrackPoint>().RaceCompleted(true);
    GetMotorBike(0).Get<IMotorDriving>().StopDriving();
    Announce(AcknowledgeType::YOU_WIN, 0, false);

    CompleteLevelTrigger();
    if (objectives_.IsHasObjectiveType(ObjectiveType::KnockoutRace)) gameplay_UIManager->IsKnockOutCompleted();
    UnlockNextLevel();
}

void RaceManager::EliminateRow(int row) {
    RankManager& ranking = *RankManager::instance;
    ranking.FreezeRow(row);
    ranking.allPlayers[row].MyTransform->Get<IMotorFinishRace>().EliminatePlayer();
}

void RaceManager::ScheduleNextKnockOut() {
    // After a win the status is no longer RACE_STARTED, so no further round is set.
    if (gamePlayData.Current_RaceStatus == RaceStatus::RACE_STARTED) {
        gamePlayData.MaxRaceTime = currentTime + knockOutMinimumTime;
    }
}

void RaceManager::Announce(AcknowledgeType type, int rank, bool isPlayer) {
    OnAcknowledgeChangedEvent.InvokeEvent({type, rank, "", isPlayer});
}

bool RaceManager::IsPlayerLast() const {
    // Also true for a player whom the count has already passed, such as place 7 with a count of 6.
    return PlayerPosition() >= playerCounter;
}

void RaceManager::RevivePlayer() {
    if (!isRaceStarted) return;
    gameplay_UIManager->ReviveCanvas->SetEnabled(true);
    timerIsRunning = false;
    Time::SetScale(0);
    onAllBikesCounterChanged.InvokeEvent(playerCounter);
    // Counted from the moment at which time stopped, so a revived player gets the whole interval
    // before the next round.
    ScheduleNextKnockOut();
}

void RaceManager::RevivePlayerOnVideo() {
    Time::SetScale(1);
    gameplay_UIManager->ReviveCanvas->SetEnabled(false);
    isRevived = true;
    Timer_Update.Raise(currentTime);
    StartClock();
}

void RaceManager::EliminatePlayerOnVideo() {
    Time::SetScale(1);
    gameplay_UIManager->ReviveCanvas->SetEnabled(false);
    GetMotorBike(0).Get<IMotorDriving>().StopDriving();
    Announce(AcknowledgeType::ELEMINATION, 0, true);
    // Positions start at 1 and rows at 0.
    EliminateRow(PlayerPosition() - 1);
    CompleteLevelTrigger();
    timerIsRunning = false;
    Log::Info("Level failed PLAYER_WIN EliminatePlayer");
}

Routine RaceManager::LevelComplete() {
    Log::Info("Got inside LevelComplete: {}", Object().name);
    co_await RealSeconds(HandOverDelay);
    // The player may have paused meanwhile, and the way to the results needs time to pass.
    while (Time::Scale() == 0) co_await NextFrame();
    // Knockouts have lowered the count; the full field makes the lookup below hit the bottom row.
    playerCounter = int(motorBikes.size());
    Log::Info("Continue::: ");
    gameplay_UIManager->LevelComplete();

    const Player& last = RankManager::instance->allPlayers.at(playerCounter - 1);
    if (last.Name == gamePlayData.PlayerName && last.Rank > 2) GameManager::Instance->levelFail = false;
}

}  // namespace kd
