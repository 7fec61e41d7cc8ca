/*
 * Turns a bike's arrival at the finish into a result, and the result into experience, coins and
 * unlocked levels. UpdateRaceStatus takes the arrivals: an opponent's can mark the race as lost,
 * and the player's goes to JudgePlayerFinish, which reads that mark in Current_RaceStatus. A
 * success runs through MarkLevelObjectiveAchieved, CompleteRace and UnlockNextLevel in that order,
 * because the coins depend on the flag that the first one sets. A knockout win calls
 * UnlockNextLevel itself.
 */
#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

constexpr int WinnersExperience = 1500;
constexpr int LastPaidPosition = 13;
/// A level that was won before pays its coins divided by this.
constexpr int ReplayDivisor = 4;

/// In these modes the objectives alone decide, also when an opponent was home first.
bool IsJudgedByObjectives(GameModes mode) {
    return mode == GameModes::CAMPAIGN || mode == GameModes::CHAMPIONSHIP || mode == GameModes::ELIMINATION;
}

}  // namespace

void RaceManager::UpdateRaceStatus(RaceStatus status) {
    Log::Info("RaceStatus: {}", status);
    if (status == RaceStatus::PLAYER_WIN) {
        JudgePlayerFinish();
    } else if (gamePlayData.Current_RaceStatus == RaceStatus::RACE_STARTED && objectives_.IsContestForPlaces()) {
        // Later opponents change nothing, as the status is no longer RACE_STARTED; a player who
        // arrives after this is judged by the second half of JudgePlayerFinish.
        gamePlayData.Current_RaceStatus = RaceStatus::OPPONENT_WIN;
    }
}

void RaceManager::JudgePlayerFinish() {
    RaceStatus& status = gamePlayData.Current_RaceStatus;

    if (status == RaceStatus::RACE_STARTED) {
        // The places are reported before the test below, which reads what came of them.
        CompleteObjectiveCheck();
        DuelObjectiveCheck();
        if (objectives_.IsHasObjectiveType(ObjectiveType::FinishInTop) &&
            !objectives_.IsObjectiveCompleted(ObjectiveType::FinishInTop)) {
            status = RaceStatus::OPPONENT_WIN;
            return gameplay_UIManager->LevelFailed();
        }
        MarkLevelObjectiveAchieved("GameManager.currentLevelObjectiveStatus race win ");
        status = RaceStatus::PLAYER_WIN;
        return CompleteRace();
    }

    if (IsJudgedByObjectives(gamePlayData.gameMode)) {
        status = RaceStatus::PLAYER_WIN;
        CompleteObjectiveCheck();
        if (objectives_.IsObjectivesCompleted()) {
            MarkLevelObjectiveAchieved("GameManager.currentLevelObjectiveStatus obj completed ");
            return CompleteRace();
        }
    } else if (objectives_.IsHasObjectiveType(ObjectiveType::DuelRace)) {
        status = RaceStatus::PLAYER_WIN;
    }
    // Reached with unmet objectives, and in the modes where being beaten to the line settles it.
    gameplay_UIManager->LevelFailed();
}

int RaceManager::PlayerPosition() const {
    // 1-based, unlike the place in UnlockNextLevel: the leader is 1 here and 0 there.
    return RankManager::instance->GetPlayerRank(gamePlayData.PlayerName);
}

void RaceManager::CompleteObjectiveCheck() {
    const int position = PlayerPosition();
    Log::Info("KO Player rank {}", position + 1);
    Log::Info("KO PositionToAchive {}", gamePlayData.PositionToAchive);
    objectives_.ObjectiveSucceed(ObjectiveType::PositionRace, float(position));
    objectives_.ObjectiveSucceed(ObjectiveType::FinishInTop, float(position));
}

void RaceManager::DuelObjectiveCheck() {
    objectives_.ObjectiveSucceed(ObjectiveType::DuelRace, float(PlayerPosition()));
}

void RaceManager::MarkLevelObjectiveAchieved(std::string_view logPrefix) {
    Log::Info("{}{}", logPrefix, GameManager::currentLevelObjectiveStatus);
    GameManager::currentLevelObjectiveStatus = true;
    // Without a record the static flag is still set, but UnlockNextLevel looks for the record too
    // and then pays no coins.
    if (auto* level = GameManager::LevelRecord()) level->isObjectiveComplete = true;
    GameManager::Instance->UpdateModelevel();
    GameManager::Instance->ObjectiveUpdate();
}

void RaceManager::CompleteRace() {
    gameplay_UIManager->LevelComplete();
    UnlockNextLevel();
}

int RaceManager::ExperienceFor(int place) {
    // place is 0-based: 0 earns 1500, 3 earns 1500 / 4 = 375, and from 12 on the divisor stays 13,
    // which gives 115.
    return WinnersExperience / Clamp(place + 1, 1, LastPaidPosition);
}

void RaceManager::UnlockNextLevel() {
    const int place = RankManager::instance->GetRankNumber(gamePlayData.PlayerName);
    isRaceStarted = false;
    Log::Info("Race Completed !!!!");
    Log::Info("RaceStatus: {}", GameManager::currentLevelObjectiveStatus);
    Log::Info("  Rank:: {}", place);

    // Experience does not depend on the objective, while the coins below do.
    Data::gameSaveData.xP += ExperienceFor(place);
    if (const auto* record = GameManager::LevelRecord(); record && record->isObjectiveComplete) PayLevelRewards();

    int& unlocked = gameData.CurrentGameModeStats->TotalLevelUnlocked;
    const int level = gamePlayData.CurrentLevel;
    Log::Info("::gameData.CurrentGameModeStats.TotalLevelUnlocked ::{} {} {} {}", unlocked, level,
              gamePlayData.TotalModeLevels, level + 1);
    // The flag is cleared even when nothing opens. With CurrentLevel 4 and a count of 5, 4 + 1
    // matches and the count becomes 6, provided the mode has more than 4 levels; a replay of level
    // 2 gives 3 and changes nothing.
    if (std::exchange(isNextLevelSet, false) && level + 1 == unlocked && level < gamePlayData.TotalModeLevels)
        ++unlocked;

    // Started after the experience, the coins and the unlock are in, so that the save can hold
    // them all.
    Data::SaveAllDataAsync();
    Invoke(&RaceManager::UpdateGameData, 0.2f);
}

void RaceManager::PayLevelRewards() {
    Log::Info("GameManager.currentLevelObjectiveStatus Unlocked {}", GameManager::currentLevelObjectiveStatus);
    if (gamePlayData.gameMode == GameModes::CAMPAIGN) UpdateLevelAccordingToCup(gameData.currentCup);
    GameManager::currentLevelObjectiveStatus = true;

    // The other modes are there to be raced again, and pay in full each time.
    if (isObjectiveAlreadyCompleted && gamePlayData.gameMode == GameModes::CAMPAIGN) {
        // Changes the shared value itself: 400 becomes 100 for later readers too, and a second
        // call would divide again.
        gamePlayData.coinsReward /= ReplayDivisor;
    } else {
        gameData.TournamentPasses += gamePlayData.tournamentPassesReward;
    }
    gameData.TotalCoins += gamePlayData.coinsReward;
}

void RaceManager::UpdateLevelAccordingToCup(CategoryClass cup) {
    Log::Info("level count::{}", int(cup) * LevelsPerCup - 1);
    if (cup != CategoryClass::None) {
        // Cup values count from 1 here: if LevelsPerCup were 10, level 13 in cup 2 would be that
        // cup's level 13 - 10 = 3.
        gameData.TrophiesOf(cup).CompleteTrophieLevel(gamePlayData.CurrentLevel - (int(cup) - 1) * LevelsPerCup, true);
    }
    gamePlayData.currentCupProgress = gamePlayData.CurrentTrophieCup.TrophieProgress();
    Log::Info("CurrentTrophieCup::{} cup progress::{}", cup, gamePlayData.currentCupProgress);
}

void RaceManager::UpdateGameData() {
    // UnlockNextLevel schedules this with a delay, so the instance is tested when the call comes.
    if (GameDataManager::instance) GameDataManager::instance->UpdateGameData();
}

}  // namespace kd
