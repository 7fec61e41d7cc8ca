/*
 * Validates the opponents' stats against their JSON, reporting each problem through the JSON value
 * it belongs to.
 */
#include "race/ai/OpponentTuning.h"

#include "foundation/data/Checks.h"

namespace kd {
namespace {

void CheckStats(const BikeInputVariables& stats, const JsonValue& json) {
    if (stats.topSpeed <= 0 || stats.steerHandling <= 0 || stats.stiffness <= 0) {
        json.Fail("topSpeed, steerHandling and stiffness must be above 0");
    }
}

}  // namespace

void OpponentTuning::Check(const JsonValue& json) const {
    CheckStats(shared, json["shared"]);
    RequireRange(json, "bikeSpread", 0, 0.5);
    const std::vector<JsonValue> rows = json["levels"].Items();
    if (rows.empty()) json["levels"].Fail("needs an entry for each level");
    // Rows index straight into `levels`, so `levels` must already have been filled from this same
    // JSON.
    for (std::size_t i = 0; i < rows.size(); ++i) CheckStats(levels[i], rows[i]);
}

}  // namespace kd
