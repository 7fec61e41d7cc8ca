/*
 * Supplies the figures and labels that both result panels need, reading them afresh from race
 * control, the rankings and the level's record. Nothing is cached here, so each call reflects the
 * state at that time.
 */
#include "race_ui/results/ResultPanel.h"

#include "foundation/data/SaveManager.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/LapSystem.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race_ui/results/Leaderboard.h"
#include "services/GameplayServiceManager.h"

namespace kd {

bool ResultPanel::IsModeTextCheck() const {
    return IsEventMode(gameplayData.gameMode);
}

void ResultPanel::PostLeaderboardValues() {
    GameplayServiceManager::PostSavedScores();
}

void ResultPanel::ShowCircuit() {
    // Pads the number to two digits: 7 becomes "CIRCUIT 07".
    circuitNumber->text = circuitNumberWinning->text = fmt::format("CIRCUIT {:02}", CircuitNumber());
    trackDetailsText.SetCountryAndCityNames(TrackNames(gameplayData.CurrentTrack));
    trackDetailsTextWinning.SetCountryAndCityNames(TrackNames(gameplayData.CurrentTrack));
}

void ResultPanel::BuildRaceTables() {
    for (auto* place : Object().FindAllInChildren<DisplayPlayerRanks>(true)) place->Initialize_RanksUI();
    // The race table is optional, so a panel without one is skipped.
    if (auto* table = Object().Find<DisplayLeaderboard>()) table->Initialize_RanksUI();
}

int ResultPanel::RaceExperience() const {
    return RaceManager::ExperienceFor(RankManager::instance->GetRankNumber(gameplayData.PlayerName));
}

std::string ResultPanel::FinishTime() {
    // A knockout ends by the clock, in the middle of a lap.
    const bool isTimed = Shared<GameplayData>().MaxRaceTime > 0;
    return TimerCounter::ConvertAndDisplayTime(
        isTimed ? RaceManager::instance->currentTime : GameManager::Instance->Player->Get<LapSystem>().LapCompleteTime);
}

// The level record's own text comes first, then the title of the first active objective, and an
// empty string when neither exists.
std::string ResultPanel::LevelObjectiveText() {
    const auto* level = GameManager::LevelRecord();
    if (level && !level->objective.empty()) return level->objective;
    const auto& active = Shared<GameObjectives>().ActiveObjectives;
    return active.empty() ? "" : active.front()->levelObjective.Title;
}

// The total is raised before the event is sent, so labels that refresh on it can read the new sum.
void ResultPanel::PayCoins(int coins) {
    gameData.TotalCoins += coins;
    SaveManager::SaveData(gameData);
    OnCoinsUpdatedEvent.InvokeEvent();
}

}  // namespace kd
