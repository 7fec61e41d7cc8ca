#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace kd {

/// A designer's curve: smooth through its keys, never overshooting them, and flat beyond the first and the last.
struct Curve {
    std::vector<Vec2> keys;  // (time, value), in rising time

    float Evaluate(float time) const;

    KD_FIELDS(keys)
};

}  // namespace kd
