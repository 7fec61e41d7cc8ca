/*
 * Describes the tables for knockout, quick race, time attack and the older career, along with the
 * saved state of each older mode. The tables share a base with their unlock state, and the two
 * single-race modes add bounds from which the conditions of a race are drawn. Drawing happens in
 * the methods and stores nothing, so a caller that needs the same weather or track twice must keep
 * the result. Some getters return fixed values instead of the field with the similar name.
 */
#pragma once

#include "foundation/data/LevelObjective.h"
#include "foundation/data/TrackData.h"

// The tables of the single-race modes and of the older mode list.

namespace kd {

// It has no field list of its own, so each derived table names these four fields in its list.
struct LevelsDataHolder {
    Modes CurrentMode = Modes::NONE;
    bool IsModeUnlocked = false;
    int TotalLevelsUnlocked = 0;
    int LevelCompleteReward = 0;
};

/// A mode that draws its conditions. Each bound is excluded, and a bound of 0 gives 0.
struct RandomLevelsData : LevelsDataHolder {
    int RandomDirection = 0;
    int RandomWeather = 0;
    int RandomLight = 0;
    int RandomDifficulty = 0;

    // Fixed, while the three conditions below are drawn.
    TrackDirection trackDirection() const { return TrackDirection::FORWARD; }
    Weather weather() const;
    LightType light() const;
    Difficulty difficulty() const;

protected:
    // For the Check of a derived table, which passes the JSON of the whole table because the
    // bounds stand beside its other fields.
    void CheckBounds(const JsonValue& json) const;
};

struct KnockOutData {
    TrackNames TrackName = TrackNames::SouthKorea;
    float KnockOutTime = 1;  // seconds, 1..50
    TrackDirection trackDirection = TrackDirection::FORWARD;
    TrackData CurrentTrackData;
    std::string objective = "Finish on Ist Position";
    // Shared pointers: copies of this level have their objectives, and so `IsCompleted`, in
    // common.
    LevelObjectives levelObjectives;
    float Position = 1;
    int NumberOfOpponents = 1;

    const LevelObjectives& GetLevelObjectsives() const { return levelObjectives; }

    KD_FIELDS(TrackName, KnockOutTime, trackDirection, CurrentTrackData, objective, levelObjectives, Position,
              NumberOfOpponents)
};

// Names here can differ by case alone: `TrackNumber` is the bound and `trackNumber()` draws a
// track below it, just as `KnockOutTime` is the field and `knockOutTime()` the fixed value.
struct KnockOutLevelData : RandomLevelsData {
    static constexpr const char* AssetFile = "data/knockout.json";

    std::vector<KnockOutData> knockOutdata;
    /// The bound of the drawn track.
    int TrackNumber = 0;
    float NumberOfLaps = 8;
    float Position = 1;
    int NumberOfOpponents = 1;
    float KnockOutTime = 10;

    int trackNumber() const;
    // Every knockout race is run on these, whatever the fields say.
    float numberOfLaps() const { return 6; }
    // The full field, so the player races against as many opponents as a race can have.
    int numberOfOpponents() const { return MostOpponents; }
    float knockOutTime() const { return 20; }

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, LevelCompleteReward, knockOutdata, TrackNumber,
              NumberOfLaps, Position, NumberOfOpponents, KnockOutTime, RandomDirection, RandomWeather, RandomLight,
              RandomDifficulty)
};

// The naming is the reverse of the knockout table: here `trackNumber` is the bound and
// `TrackNumbers()` makes the draw.
struct QuickRaceLevelData : RandomLevelsData {
    static constexpr const char* AssetFile = "data/quick_race.json";

    float Position = 1;
    int NumberOfOpponents = 1;
    /// The bound of the drawn track.
    int trackNumber = 0;
    float NumberOfLaps = 2;

    int TrackNumbers() const;
    // Two laps even if the table gives another number, such as 5, which its check accepts.
    float numberOfLaps() const { return 2; }

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, LevelCompleteReward, Position, NumberOfOpponents,
              trackNumber, NumberOfLaps, RandomDirection, RandomWeather, RandomLight, RandomDifficulty)
};

// A level described by its track and distance, without objectives. Time attack embeds the same
// record, so a change here affects both tables.
struct CarrierData {
    float NumberOfLaps = 1;
    /// The fraction of a lap at which the race starts, 0..0.5.
    float LapStartPosition = 0;
    int Stars = 0;
    TrackNames TrackName = TrackNames::SouthKorea;
    TrackDirection trackDirection = TrackDirection::FORWARD;
    TrackData CurrentTrackData;
    float Position = 1;
    int NumberOfOpponents = 1;

    // The enum's own number, so reordering the track names would change which track this means.
    int TrackNumber() const { return int(TrackName); }

    KD_FIELDS(NumberOfLaps, LapStartPosition, Stars, TrackName, trackDirection, CurrentTrackData, Position,
              NumberOfOpponents)
};

/// The career of the older mode list.
struct CarrierLevelsData : LevelsDataHolder {
    static constexpr const char* AssetFile = "data/carrier.json";

    std::vector<CarrierData> LevelData;

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, LevelCompleteReward, LevelData)
};

// There are two lap counts, this one and the one inside `carrierData`. They are read separately
// and nothing here keeps them equal.
struct TimeLevelData {
    float TimeToComplete = 1;  // seconds, 1..300
    float NumberOfLaps = 0;
    CarrierData carrierData;

    KD_FIELDS(TimeToComplete, NumberOfLaps, carrierData)
};

struct TimeAttackLevelData : LevelsDataHolder {
    static constexpr const char* AssetFile = "data/time_attack.json";

    std::vector<TimeLevelData> timeLevelData;

    void Check(const JsonValue& json) const;

    KD_FIELDS(CurrentMode, IsModeUnlocked, TotalLevelsUnlocked, LevelCompleteReward, timeLevelData)
};

// The flag has the opposite sense to `IsModeUnlocked` in the tables: false, the default of both,
// means open here and closed there.
struct ModeStatus {
    Modes CurrentMode = Modes::NONE;
    bool IsModeLocked = false;
    int TotalLevelsUnlocked = 0;
    int TotalStars = 0;

    KD_FIELDS(CurrentMode, IsModeLocked, TotalLevelsUnlocked, TotalStars)
};

struct ModesData {
    static constexpr const char* AssetFile = "data/modes.json";

    // The member hides the enum of the same name, so inside this struct the enum has to be written
    // `kd::Modes`.
    std::vector<ModeStatus> Modes;

    KD_FIELDS(Modes)
};

}  // namespace kd
