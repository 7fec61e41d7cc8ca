/*
 * Draws the random conditions of the single-race modes and checks the tables of those modes and of
 * the older mode list. The draws cast a number straight to an enum without testing it, so they
 * rely on CheckBounds having limited each bound when the table was checked. Knockout and quick
 * race share those bounds, while the career levels and time attack share one check for a level.
 */
#include "foundation/data/ModeTables.h"

#include "foundation/data/Checks.h"
#include "platform/scene/Run.h"

namespace kd {
namespace {

// Caps the enum bounds and limits the track bounds directly. As a bound is excluded, the highest
// number drawn is 3.
constexpr int HighestBound = 4;

/// The highest bound of a draw of E's numbers from 0 at which every number drawn is one that E declares.
template <NamedEnum E>
int DrawBound() {
    // Stops at the first gap: for an enum that declares 0, 1, 2 and 4 the result is 3, so a draw
    // gives 0 to 2 and never reaches the gap.
    int bound = 0;
    while (IsDeclared(E(bound))) ++bound;
    return std::min(bound, HighestBound);
}

// A race without opponents is accepted here, and then Position has to be 1.
void CheckCarrierLevel(const CarrierData& level, const JsonValue& place) {
    RequireRange(place, "LapStartPosition", 0, 0.5);
    RequireRange(place, "NumberOfOpponents", 0, MostOpponents);
    RequireRange(place, "Position", 1, level.NumberOfOpponents + 1);
}

}  // namespace

Weather RandomLevelsData::weather() const {
    // A bound of 3 gives 0, 1 or 2.
    return Weather(Chance().Range(0, RandomWeather));
}

LightType RandomLevelsData::light() const {
    return LightType(Chance().Range(0, RandomLight));
}

Difficulty RandomLevelsData::difficulty() const {
    return Difficulty(Chance().Range(0, RandomDifficulty));
}

void RandomLevelsData::CheckBounds(const JsonValue& json) const {
    RequireRange(json, "RandomDirection", 0, 2);
    // Weather has no 3 and difficulty stops at 2, so a bound of 4 could draw a value that neither declares.
    RequireRange(json, "RandomWeather", 0, DrawBound<Weather>());
    RequireRange(json, "RandomLight", 0, DrawBound<LightType>());
    RequireRange(json, "RandomDifficulty", 0, DrawBound<Difficulty>());
}

int KnockOutLevelData::trackNumber() const {
    return Chance().Range(0, TrackNumber);
}

void KnockOutLevelData::Check(const JsonValue& json) const {
    CheckBounds(json);
    RequireRange(json, "TrackNumber", 0, HighestBound);
    RequireRange(json, "NumberOfLaps", 1, 8);
    RequireRange(json, "NumberOfOpponents", 1, 7);
    RequireRange(json, "KnockOutTime", 15, 50);
    Require(!knockOutdata.empty(), json["knockOutdata"], "expected at least one level");
    CheckEach(knockOutdata, json["knockOutdata"], [](const KnockOutData& level, const JsonValue& place) {
        // A single level may go down to 1 second, while the time of the table itself starts at 15.
        RequireRange(place, "KnockOutTime", 1, 50);
        Require(!level.levelObjectives.empty(), place, "expected at least one objective");
    });
}

int QuickRaceLevelData::TrackNumbers() const {
    return Chance().Range(0, trackNumber);
}

void QuickRaceLevelData::Check(const JsonValue& json) const {
    CheckBounds(json);
    RequireRange(json, "trackNumber", 0, HighestBound);
    RequireRange(json, "NumberOfLaps", 1, 5);
    RequireRange(json, "NumberOfOpponents", 1, MostOpponents);
}

// An empty list is accepted, unlike the levels of the knockout table.
void CarrierLevelsData::Check(const JsonValue& json) const {
    CheckEach(LevelData, json["LevelData"], CheckCarrierLevel);
}

void TimeAttackLevelData::Check(const JsonValue& json) const {
    CheckEach(timeLevelData, json["timeLevelData"], [](const TimeLevelData& level, const JsonValue& place) {
        RequireRange(place, "TimeToComplete", 1, 300);
        // The nested object is passed on, because the names that are checked belong to it and not
        // to the time attack level.
        CheckCarrierLevel(level.carrierData, place["carrierData"]);
    });
}

}  // namespace kd
