#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Fields.h"

namespace kd {

/// The start grid has room for these and the player.
inline constexpr int MostOpponents = 11;

/// The conditions that a level announces.
struct TrackData {
    Difficulty LevelDifficulty = Difficulty::EASY;
    Weather weather = Weather::SUMMER;
    TrackType trackType = TrackType::LANDSCAPE;
    LightType light = LightType::DAY;

    KD_FIELDS(LevelDifficulty, weather, trackType, light)
};

}  // namespace kd
