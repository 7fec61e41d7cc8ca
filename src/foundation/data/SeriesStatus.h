/*
 * Holds three records that are saved apart, each with its own asset file and save name. The
 * championship and elimination records share one level type: a completed flag beside a list of
 * racers' points. The season pass keeps teams by round in two groups instead. KD_FIELDS names the
 * members of each struct that go to and from a file, so a member left out of its list would not be
 * kept.
 */
#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Fields.h"

// The saved standings of the championship, the elimination series and the season pass. Each asset file is a new
// player's.

namespace kd {

struct PlayersAggregate {
    int AggregatePoints = 0;
    std::string PlayerName;

    // Replaces the total, where UpdateAggregatePoints adds to it: from 10, a call with 5 leaves 5
    // here and 15 there.
    void SetAggregates(int points) { AggregatePoints = points; }
    void UpdateAggregatePoints(int points) { AggregatePoints += points; }

    KD_FIELDS(AggregatePoints, PlayerName)
};

struct ChampionLevel {
    bool IsLevelCompleted = false;
    /// One for each racer.
    std::vector<PlayersAggregate> playersAggregates;

    KD_FIELDS(IsLevelCompleted, playersAggregates)
};

struct ChampionLevelSaveStatus {
    static constexpr const char* AssetFile = "data/championship_status.json";
    static constexpr const char* SaveName = "ChampionLevelSaveStatus";

    GameModes CurrentMode = GameModes::NONE;
    bool IsModeUnlocked = false;
    // Stored on its own and not derived from the flags in championLevels, so changing one leaves
    // the other as it was.
    int TotalLevelsUnlocked = 0;
    std::vector<ChampionLevel> championLevels;

    /// The racer's points in the level being raced; 0 for an unknown name.
    int GetPlayerAggregate(std::string_view name) const;
    void BringIntoRange(const ChampionLevelSaveStatus& newPlayer);

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, championLevels)
};

struct EliminationLevelSaveStatus {
    static constexpr const char* AssetFile = "data/elimination_status.json";
    static constexpr const char* SaveName = "EliminationLevelSaveStatus";

    GameModes CurrentMode = GameModes::NONE;
    bool IsModeUnlocked = false;
    int TotalLevelsUnlocked = 0;
    std::vector<ChampionLevel> eliminationLevels;

    void BringIntoRange(const EliminationLevelSaveStatus& newPlayer);

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, eliminationLevels)
};

struct Team {
    std::string Name;

    KD_FIELDS(Name)
};

/// One half of the bracket.
struct Group {
    std::vector<Team> quarterFinals, semiFinals, finals;

    KD_FIELDS(quarterFinals, semiFinals, finals)
};

struct SeasonpassSaveStatus {
    static constexpr const char* AssetFile = "data/seasonpass_status.json";
    static constexpr const char* SaveName = "SeasonpassSaveStatus";

    // A fresh record starts in the quarter finals, with both groups empty and a winner without a
    // name.
    MatchType CurrentMatch = MatchType::QUARTER_FINAL;
    Group groupA, groupB;
    Team Winner;

    void BringIntoRange(const SeasonpassSaveStatus& newPlayer);

    KD_FIELDS(CurrentMatch, groupA, groupB, Winner)
};

}  // namespace kd
