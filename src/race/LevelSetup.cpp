/*
 * Fills the one shared GameplayData from the level tables, so that the race can read its track,
 * laps, opponents, limits and rewards from a single place. Career, elimination and championship go
 * through SetUpLevel and then add what their own table holds, while knockout and quick race build
 * on SetUpSingleRace. Because the same object serves all these modes, several fields are written
 * as 0 on purpose, to clear what an earlier mode left there.
 */
#include "race/LevelSetup.h"

#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/ModeTables.h"
#include "race/GameObjectives.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

/// The career's table and the elimination's have the same shape.
template <class Table>
GameplayData& SetUpTimedLevel(const Table& table, int index) {
    // An index outside the table throws here, before GameplayData has been touched.
    const CampaignData& level = table.LevelsData.at(index);
    SetUpLevel(level);

    auto& race = Shared<GameplayData>();
    race.TotalModeLevels = int(table.LevelsData.size());
    // The start lap and the time limit must be written after SetUpLevel, which sets both to 0.
    race.StartLap = level.LapStartPosition;
    race.MaxRaceTime = level.time;
    race.tournamentPassesReward = table.tournamentPasses;
    return race;
}

/// There is no racing at night.
GameplayData& SetUpSingleRace(const RandomLevelsData& table) {
    auto& race = Shared<GameplayData>();
    race.TotalModeLevels = 1;
    race.CurrentLevel = race.tournamentPassesReward = 0;
    race.StartLap = race.MaxRaceTime = 0;
    race.LevelReward = race.coinsReward = table.LevelCompleteReward;
    race.CurrentTrackDirection = table.trackDirection();
    // Draws again until the light is not NIGHT, so the table must be able to yield another light
    // or the loop never ends.
    do {
        race.CurrentTrackData.light = table.light();
    } while (race.CurrentTrackData.light == LightType::NIGHT);
    return race;
}

}  // namespace

bool IsEventMode(GameModes mode) {
    return mode == GameModes::KNOCKOUT || mode == GameModes::CHAMPIONSHIP || mode == GameModes::ELIMINATION ||
           mode == GameModes::SEASONPASS;
}

std::string RaceHeading(std::string cupName) {
    return Shared<GameplayData>().gameMode == GameModes::PRACTICE ? "QUICK RACE" : cupName;
}

CategoryClass CupOfLevel(int level) {
    // Cups count from 1. If LevelsPerCup were 10, level 9 would give 9 / 10 + 1 = 1 and level 10
    // would give 2.
    const int cup = level / LevelsPerCup + 1;
    // The test for a negative level is needed because integer division rounds towards zero: -1
    // would otherwise land in cup 1.
    return level >= 0 && cup <= int(CategoryClass::World) ? CategoryClass(cup) : CategoryClass::None;
}

int CircuitNumber() {
    const auto& race = Shared<GameplayData>();
    // Only the campaign numbers its levels across cups, so the full cups before the current one
    // are taken off. With 10 levels per cup, level 12 in cup 2 is 12 - 10 + 1 = 3.
    const int cupsBefore = race.gameMode == GameModes::CAMPAIGN ? int(race.CurrentAnalyticsTrophieCup) - 1 : 0;
    return race.CurrentLevel - cupsBefore * LevelsPerCup + 1;
}

void SetObjectives(const LevelObjectives& objectives) {
    LevelObjectives wanted = objectives;  // it may be the very list that is cleared
    auto& current = Shared<GameObjectives>();
    current.ClearObjective();
    current.ActiveObjectives = std::move(wanted);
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
    GameplayData& race = SetUpTimedLevel(table, index);
    // The career pays by level and the elimination one sum for its whole table, so the coins are
    // left out of the shared helper.
    race.coinsReward = table.LevelsData.at(index).levelCashReward;
    // The older mode list names the race in its events and decides whether laps count, and a knockout or a quick
    // race may have left another mode there.
    race.CurrentMode = Modes::CAREER;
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
    // Clears the rewards that an earlier mode may have left.
    race.LevelReward = race.coinsReward = 0;
}

void SetUpDuel(int trackCount, const LevelObjectives& objectives) {
    auto& race = Shared<GameplayData>();
    // The duels are counted by MatchType, whose values start at 0, hence the one added to
    // CHAMPION.
    race.TotalModeLevels = int(MatchType::CHAMPION) + 1;
    race.CurrentTrack = Chance().Range(0, trackCount);
    race.TotalLaps = 1;
    race.StartLap = 0;
    race.MaxRaceTime = 0;
    race.NumberOfOpponents = 1;
    race.PositionToAchive = 1;
    race.LevelReward = race.coinsReward = race.tournamentPassesReward = 0;
    SetObjectives(objectives);
}

LevelObjectives DuelObjectives() {
    const Objective duel{
        .Title = "Beat your rival", .Description = "DUEL", .SuccessValue = 1, .Type = ObjectiveType::DuelRace};
    // A new object on each call, so progress recorded on one duel's objective does not carry over
    // to the next.
    return {std::make_shared<LevelObjective>(duel)};
}

void SetUpKnockout() {
    const auto& table = Shared<KnockOutLevelData>();
    GameplayData& race = SetUpSingleRace(table);
    race.CurrentTrack = table.trackNumber();
    race.CurrentTrackData.weather = table.weather();
    race.CurrentTrackData.LevelDifficulty = table.difficulty();
    race.NumberOfOpponents = table.numberOfOpponents();
    race.TotalLaps = table.numberOfLaps();
    race.PositionToAchive = table.Position;
    // Must come after SetUpSingleRace, which clears the limit. RaceManager also takes this value
    // as the time between knockouts.
    race.MaxRaceTime = table.knockOutTime();
    race.EliminateCounterPerTime = 1;
    SetObjectives(table.knockOutdata.at(0).levelObjectives);
}

void SetUpQuickRace() {
    const auto& table = Shared<QuickRaceLevelData>();
    GameplayData& race = SetUpSingleRace(table);
    race.CurrentTrack = table.TrackNumbers();
    Weather& weather = race.CurrentTrackData.weather;
    do {
        // Drawn from the knockout's table, again and again until it is neither spring nor autumn;
        // the reference writes each draw straight into GameplayData.
        weather = Shared<KnockOutLevelData>().weather();
    } while (weather == Weather::SPRING || weather == Weather::AUTUMN);
    race.NumberOfOpponents = 1;
    race.TotalLaps = table.numberOfLaps();
    race.PositionToAchive = 1;
    SetObjectives(DuelObjectives());
}

void SetUpOlderLevel(const CarrierData& level) {
    auto& race = Shared<GameplayData>();
    race.TotalLaps = level.NumberOfLaps;
    // Taken from the level here, where SetUpLevel would write 0.
    race.StartLap = level.LapStartPosition;
    race.PositionToAchive = level.Position;
    race.MaxRaceTime = 0;
    race.CurrentTrackData = level.CurrentTrackData;
    race.CurrentTrackDirection = level.trackDirection;
    race.CurrentTrack = level.TrackNumber();
    race.NumberOfOpponents = level.NumberOfOpponents;
}

void SelectOlderMode() {
    auto& game = Shared<GameData>();
    const Modes mode = Shared<GameplayData>().CurrentMode;
    // The scan runs to the end, so the last matching entry is selected; with no match the earlier
    // selection stays.
    for (const auto& entry : game.ModeStatsList) {
        if (entry->CurrentMode == mode) game.CurrentModeStats = entry;
    }
    AnalyticsManager::LogCustomEventToAll(NameOf(mode) + "_ModeClicked");
}

}  // namespace kd
