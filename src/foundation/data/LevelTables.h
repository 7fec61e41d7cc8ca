/*
 * Describes the levels of the career, the elimination series and the championship, and the tables
 * that hold them. The level types build on one base and each table pairs its list of levels with
 * the mode's unlock state and a Check that ties the list to other data. The two series tables also
 * refer to their shared save status, which is kept apart from the fields read from the table's own
 * asset.
 */
#pragma once

#include "foundation/data/LevelObjective.h"
#include "foundation/data/SeriesStatus.h"
#include "foundation/data/TrackData.h"
#include "platform/scene/Run.h"

// The levels of the career and of the series.

namespace kd {

/// What every level of the career or of a series names.
struct levelData {
    // A float, because a race may be a part of a lap: the check accepts 0.1 to 8.
    float NumberOfLaps = 1;
    int levelCashReward = 0;
    TrackNames TrackName = TrackNames::SouthKorea;
    TrackDirection trackDirection = TrackDirection::FORWARD;
    TrackData CurrentTrackData;
    std::string objective = "Finish on Ist Position";
    // These are shared pointers, so a copied level still refers to the same objectives, and
    // completing one shows in every copy.
    LevelObjectives levelObjectives;
    /// The position to reach.
    int Position = 1;
    // The player is not counted, so a race has one racer more than this.
    int NumberOfOpponents = 1;

    int TrackNumber() const { return int(TrackName); }
    const LevelObjectives& GetLevelObjectsives() const { return levelObjectives; }
};

// A level with a start offset and a knockout interval. The elimination levels derive from it and
// so have both.
struct CampaignData : levelData {
    /// The fraction of a lap at which the race starts, 0..0.5.
    float LapStartPosition = 0;
    int Stars = 0;
    /// Seconds between knockouts, 0..25.
    float time = 0;

    // The bound is excluded, so this gives 0 to 7. Each call draws again, whatever TrackName says.
    int TrackNumberRandom() const { return Chance().Range(0, 8); }

    // The inherited fields are listed again here and in the other two level types, so a new field
    // of levelData has to be added to all three lists.
    KD_FIELDS(NumberOfLaps, levelCashReward, LapStartPosition, Stars, TrackName, trackDirection, CurrentTrackData,
              objective, levelObjectives, Position, NumberOfOpponents, time)
};

struct EliminationData : CampaignData {
    int EliminationCount = 1;

    KD_FIELDS(NumberOfLaps, levelCashReward, LapStartPosition, Stars, TrackName, trackDirection, CurrentTrackData,
              objective, levelObjectives, Position, NumberOfOpponents, time, EliminationCount)
};

struct ChampionLevelData : levelData {
    bool IsLevelCompleted = false;

    KD_FIELDS(NumberOfLaps, levelCashReward, TrackName, trackDirection, CurrentTrackData, objective, levelObjectives,
              Position, NumberOfOpponents, IsLevelCompleted)
};

/// The career: five cups of ten levels.
struct CampaignModeDetails {
    static constexpr const char* AssetFile = "data/career.json";

    GameModes CurrentMode = GameModes::NONE;
    bool IsModeUnlocked = false;
    int TotalLevelsUnlocked = 0;
    int cash = 0;
    int tournamentPasses = 0;
    std::vector<CampaignData> LevelsData;

    // Beyond the tests shared with the series, a level must have a `time` above 0 exactly when one
    // of its objectives is a KnockoutRace.
    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, cash, tournamentPasses, LevelsData)
};

struct EliminationModeLevelData {
    static constexpr const char* AssetFile = "data/elimination.json";

    GameModes CurrentMode = GameModes::NONE;
    bool IsModeUnlocked = false;
    int TotalLevelsUnlocked = 0;
    int cash = 0;
    int tournamentPasses = 0;
    std::vector<EliminationData> LevelsData;
    // A reference to the one shared status, so every instance of this table sees the same
    // standings. It also means that a table cannot be assigned to another.
    EliminationLevelSaveStatus& EliminationSaveStatus = Shared<EliminationLevelSaveStatus>();

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, cash, tournamentPasses, LevelsData)
};

// The championship is the one table here with points for each rank, and its Check makes sure that
// they reach down to the last racer of the largest level.
struct ChampionModeLevelData {
    static constexpr const char* AssetFile = "data/championship.json";

    GameModes CurrentMode = GameModes::NONE;
    bool IsModeUnlocked = false;
    int TotalLevelsUnlocked = 0;
    int LevelCompleteReward = 0;
    /// The price of entry.
    int tournamentPasses = 0;
    /// Points by finishing rank.
    std::vector<int> aggregatePoints;
    std::vector<ChampionLevelData> LevelsData;
    ChampionLevelSaveStatus& ChampionSaveStatus = Shared<ChampionLevelSaveStatus>();

    /// `rank` counts from 0.
    int GetCurrentRankPoints(int rank) const { return aggregatePoints.at(rank); }

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, LevelCompleteReward, tournamentPasses, aggregatePoints,
              LevelsData)
};

}  // namespace kd
