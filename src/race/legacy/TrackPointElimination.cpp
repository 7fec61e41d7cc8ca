/*
 * Decides who is knocked out in an elimination race and keeps the lap count that the decision
 * rests on. EliminationMode() compares the bike's rank with the cut for its completed laps, then
 * passes losers to one of two helpers, or declares the player the winner. IncreaseLapCounter()
 * raises the count that picks the cut, so an advanced lap means a later cut applies.
 */
#include "bike/RaceInterfaces.h"
#include "foundation/GameStateController.h"
#include "race/LapSystem.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"

namespace kd {
namespace {

/// From this lap on, a player who just makes the cut has won.
constexpr int DecidingLap = 3;

void Announce(AcknowledgeType type, int rank, bool isPlayer) {
    Shared<OnAcknowledgeChanged>().InvokeEvent({type, rank, "", isPlayer});
}

void EliminateThePlayer(SceneObject& bike, int rank) {
    auto& objectives = Shared<GameObjectives>();
    if (objectives.IsHasObjectiveType(ObjectiveType::KnockoutRace)) {
        objectives.ObjectiveSucceed(ObjectiveType::KnockoutRace, float(rank));
    }
    bike.Get<IMotorDriving>().StopDriving();
    Announce(AcknowledgeType::ELEMINATION, 0, true);
    bike.Get<IMotorFinishRace>().EliminatePlayer();
    Log::Error("Level failed Elimination");
    RaceManager::instance->CompleteLevelTrigger();
}

void EliminateOpponent(SceneObject& bike, const std::string& name, int rank) {
    Log::Info("Player : {} Eliminated", name);
    // The knockout itself happens in any state; just the announcement is held back outside live
    // racing.
    if (GameStateController::Instance->CurrentGameState == GameState::GAMEPLAY) {
        Announce(AcknowledgeType::ELEMINATION, rank, false);
    }
    bike.Get<IMotorFinishRace>().EliminatePlayer();
}

}  // namespace

void TrackPoint::EliminationMode() {
    const auto cuts = EliminationPosition().TargetPositions;
    // The completed laps pick the cut, and the last cut stays in force afterwards. With cuts of 6,
    // 3 and 1, zero laps allow rank 6, while two laps or five allow rank 1.
    const int limit = cuts[Clamp(lapsCompleted, 0, int(cuts.size()) - 1)];
    const int rank = RankManager::instance->GetPlayerRank(playerName);
    if (rank > limit)
        return isPlayer ? EliminateThePlayer(Object(), rank) : EliminateOpponent(Object(), playerName, rank);
    // Being exactly on the cut is what wins. At lap 3 with a cut of 1, rank 1 goes on to win and
    // rank 2 has already left above.
    if (!isPlayer || rank != limit || lapsCompleted < DecidingLap) return;

    Shared<GameObjectives>().ObjectiveCompleted(ObjectiveType::KnockoutRace);
    gamePlayData.Current_RaceStatus = RaceStatus::PLAYER_WIN;
    Object().Get<IMotorDriving>().StopDriving();
    Announce(AcknowledgeType::YOU_WIN, 0, false);
}

Player TrackPoint::GetPlayer() {
    Project();
    Step();
    IncreaseLapCounter();
    return Record(isLapCompleted);
}

void TrackPoint::IncreaseLapCounter() {
    // The count rises before the check for remaining laps, and the lap system receives the same
    // new value.
    _LapSystem->CurrentLaps = ++lapsCompleted;
    if (!isLapCompleted && HasRunOutOfLaps()) Finish();
}

}  // namespace kd
