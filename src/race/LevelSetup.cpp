#include "race/LevelSetup.h"

#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "race/GameObjectives.h"

namespace kd {
namespace {

/// The career's table and the elimination's have the same shape.
template <class Table>
GameplayData& SetUpTimedLevel(const Table& table, int index) {
    const CampaignData& level = table.LevelsData.at(index);
    SetUpLevel(level);

    auto& race = Shared<GameplayData>();
    race.TotalModeLevels = int(table.LevelsData.size());
    race.StartLap = level.LapStartPosition;
    race.MaxRaceTime = level.time;
    race.tournamentPassesReward = table.tournamentPasses;
    return race;
}

}  // namespace

bool IsEventMode(GameModes mode) {
    return mode == GameModes::KNOCKOUT || mode == GameModes::CHAMPIONSHIP || mode == GameModes::ELIMINATION ||
           mode == GameModes::SEASONPASS;
}

CategoryClass CupOfLevel(int level) {
    const int cup = level / LevelsPerCup + 1;
    return level >= 0 && cup <= int(CategoryClass::World) ? CategoryClass(cup) : CategoryClass::None;
}

int CircuitNumber() {
    const auto& race = Shared<GameplayData>();
    const int cupsBefore = race.gameMode == GameModes::CAMPAIGN ? int(race.CurrentAnalyticsTrophieCup) - 1 : 0;
    return race.CurrentLevel - cupsBefore * LevelsPerCup + 1;
}

void SetObjectives(const LevelObjectives& objectives) {
    const LevelObjectives wanted = objectives;
    auto& current = Shared<GameObjectives>();
    current.ClearObjective();
    current.ActiveObjectives = wanted;
}

void SetUpLevel(const levelData& level) {
    auto& race = Shared<GameplayData>();
    race.CurrentTrack = level.TrackNumber();
    race.CurrentTrackDirection = level.trackDirection;
    race.CurrentTrackData = level.CurrentTrackData;
    race.TotalLaps = level.NumberOfLaps;
    race.StartLap = 0;
    race.MaxRaceTime = 0;
    race.NumberOfOpponents = level.NumberOfOpponents;
    race.PositionToAchive = float(level.Position);
    SetObjectives(level.levelObjectives);
}

void SetUpCareerLevel(int index) {
    const auto& table = Shared<CampaignModeDetails>();
    SetUpTimedLevel(table, index).coinsReward = table.LevelsData.at(index).levelCashReward;
}

void SetUpEliminationLevel(int index) {
    const auto& table = Shared<EliminationModeLevelData>();
    SetUpTimedLevel(table, index).coinsReward = table.cash;
}

void SetUpChampionshipLevel(int index) {
    const auto& table = Shared<ChampionModeLevelData>();
    SetUpLevel(table.LevelsData.at(index));

    auto& race = Shared<GameplayData>();
    race.TotalModeLevels = int(table.LevelsData.size());
    race.LevelReward = race.coinsReward = 0;
}

void SetUpDuel(int trackCount, const LevelObjectives& objectives) {
    auto& race = Shared<GameplayData>();
    race.TotalModeLevels = int(MatchType::CHAMPION) + 1;
    race.CurrentTrack = Chance().Range(0, trackCount);
    race.TotalLaps = 1;
    race.StartLap = 0;
    race.MaxRaceTime = 0;
    race.NumberOfOpponents = 1;
    race.PositionToAchive = 1;
    race.LevelReward = race.coinsReward = 0;
    SetObjectives(objectives);
}

}  // namespace kd
