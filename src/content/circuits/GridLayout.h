#pragma once

#include "content/circuits/CentreLine.h"

namespace kd::circuits {

inline constexpr int GridSlots = 12;

/// Two staggered columns behind the start line, pole position first.
inline RoadPlace GridSlot(int index) {
    constexpr float PoleDistance = -8, Stagger = 4, ColumnOffset = 3;
    return {PoleDistance - Stagger * float(index), index % 2 == 0 ? -ColumnOffset : ColumnOffset};
}

}  // namespace kd::circuits
