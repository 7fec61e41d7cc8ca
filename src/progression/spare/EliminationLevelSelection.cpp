/*
 * Fills the screen's stats and objectives for an elimination round and starts that round after
 * assigning its players' names afresh, reading what it needs from shared level data and save
 * status.
 */
#include "progression/spare/EliminationLevelSelection.h"

#include "progression/ModeSelectionScreen.h"
#include "race/LevelSetup.h"

namespace kd {

void EliminationLevelSelection::SetCurrentLevelStats(int level) {
    Log::Info("Elim currentLevel :{}", level);
    SeriesLevelList::SetCurrentLevelStats(level);
    // ObjectivePoint falls back on round 0 once currentLevel reaches LevelsPerCup.
    SetObjectives(Round(ObjectivePoint(level)).levelObjectives);
    Log::Info("{} {} {}", Round(selectedId).objective, gameData.CurrentGameModeStats->levels.size(),
              eliminationLevelData.LevelsData.size());
}

void EliminationLevelSelection::PlayLevel(int number) {
    const ChampionLevel& round = eliminationLevelSaveStatus.eliminationLevels.at(number);
    playerNames.ResetPlayerName();
    Run(ModeSelectionScreen::AssignPlayerNames(round, int(round.playersAggregates.size()) - 1));
    StartLevel(number);
}

}  // namespace kd
