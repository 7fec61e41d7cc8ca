#pragma once

#include "platform/core/Random.h"

namespace kd {

/// The run's random source for how the riders look and fidget, which must not change a race.
struct LooksRandom : Random {
    LooksRandom() : Random(7) {}
};

}  // namespace kd
