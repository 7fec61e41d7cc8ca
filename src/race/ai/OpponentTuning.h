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
    /// The rider on pole, by career level. `BaseMotorRPMAdjustor` scales the engine's power, and `stiffness` the
    /// brakes: a rider with less of it carries more speed through the brake zones.
    std::vector<BikeInputVariables> levels;
    /// How much faster and stronger the fastest bike of a class is ridden than the slowest, as a share.
    float bikeSpread = 0;

    void Check(const JsonValue& json) const;

    KD_FIELDS(shared, levels, bikeSpread)
};

}  // namespace kd
