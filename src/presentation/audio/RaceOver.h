#pragma once

#include "foundation/GameState.h"

namespace kd {

/// The states in which the sounds of the race itself have ended.
inline bool IsRaceOver(GameState state) {
    using enum GameState;
    return state == PRE_COMPLETE || state == LEVELCOMPLETE || state == PRE_FAIL || state == LEVELFAIL;
}

}  // namespace kd
