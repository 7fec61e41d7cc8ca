#pragma once

#include <vector>

#include "bike/BikeInputVariables.h"
#include "platform/core/Json.h"

namespace kd {

/// The computer riders' driving stats.
struct OpponentTuning {
    static constexpr const char* AssetFile = "bike/opponents.json";

    /// What every computer rider's bike is created with. Level selection and AIProgressionHandler adjust it.
    BikeInputVariables shared;
    /// By level index. Outside the first cup these take over at the start.
    std::vector<BikeInputVariables> levels;

    void Check(const JsonValue& json) const;

    KD_FIELDS(shared, levels)
};

}  // namespace kd
