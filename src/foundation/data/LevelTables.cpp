/*
 * Checks the career, elimination and championship tables, looking at each loaded struct beside the
 * JSON it came from so that a failure can name its place. All three start with the same tests for
 * single levels and for the number of levels, and the two series then compare their standings too.
 * Some rules span several asset files, so adding a level here also means extending the data for a
 * new player.
 */
#include "foundation/data/LevelTables.h"

#include "foundation/data/Checks.h"
#include "foundation/data/GameData.h"

namespace kd {
namespace {

// The bounds of Position depend on the same level: with 5 opponents six racers start, so 1 to 6
// are accepted.
void CheckLevel(const levelData& level, const JsonValue& place) {
    RequireRange(place, "NumberOfLaps", 0.1, 8);
    RequireRange(place, "NumberOfOpponents", 1, MostOpponents);
    RequireRange(place, "Position", 1, level.NumberOfOpponents + 1);
    RequireRange(place, "LapStartPosition", 0, 0.5);
    RequireRange(place, "time", 0, 25);
    Require(!level.levelObjectives.empty(), place, "expected at least one objective");
}

/// A new player must have a record for each level, or winning it could not be noted.
template <class Level>
void CheckLevels(const std::vector<Level>& levels, GameModes mode, const JsonValue& json) {
    CheckEach(levels, json, CheckLevel);
    const auto progress = Assets::Load<GameData>(GameData::AssetFile).FindMode(mode);
    // `progress` is tested first, since a mode without a record gives nothing to compare.
    Require(progress && !levels.empty() && progress->levels.size() == levels.size(), json,
            std::string("expected one level for each level record in ") + GameData::AssetFile);
}

/// The standings need a row for each racer of each level.
template <class Status, class Level>
void CheckStandings(std::vector<ChampionLevel> Status::*list, const std::vector<Level>& levels, const JsonValue& json) {
    // This copies the list, so it does not depend on how long the loaded status lives.
    const auto standings = Assets::Load<Status>(Status::AssetFile).*list;
    const auto holds = [](const ChampionLevel& rows, const Level& level) {
        // Strictly more rows than opponents, because the player needs one too: 5 opponents take at
        // least 6 rows.
        return int(rows.playersAggregates.size()) > level.NumberOfOpponents;
    };
    // Lists of different lengths are never equal, so a level without standings fails here as well.
    Require(std::ranges::equal(standings, levels, holds), json,
            std::string("expected a row for each racer of each level in ") + Status::AssetFile);
}

}  // namespace

void CampaignModeDetails::Check(const JsonValue& json) const {
    CheckLevels(LevelsData, GameModes::CAMPAIGN, json["LevelsData"]);
    CheckEach(LevelsData, json["LevelsData"], [](const CampaignData& level, const JsonValue& place) {
        const bool isKnockout = std::ranges::any_of(level.levelObjectives, [](const auto& objective) {
            return objective->levelObjective.Type == ObjectiveType::KnockoutRace;
        });
        Require(isKnockout == (level.time > 0), place, "a level has a time if and only if it is a knockout");
    });
}

void EliminationModeLevelData::Check(const JsonValue& json) const {
    CheckLevels(LevelsData, GameModes::ELIMINATION, json["LevelsData"]);
    CheckStandings(&EliminationLevelSaveStatus::eliminationLevels, LevelsData, json["LevelsData"]);
}

void ChampionModeLevelData::Check(const JsonValue& json) const {
    CheckLevels(LevelsData, GameModes::CHAMPIONSHIP, json["LevelsData"]);
    CheckStandings(&ChampionLevelSaveStatus::championLevels, LevelsData, json["LevelsData"]);
    for (const ChampionLevelData& level : LevelsData) {
        // Ranks count from 0, so with 5 opponents the last is 5 and six entries are needed. With
        // fewer, GetCurrentRankPoints would throw for the last racer.
        Require(int(aggregatePoints.size()) > level.NumberOfOpponents, json["aggregatePoints"],
                "expected points for every place");
    }
}

}  // namespace kd
