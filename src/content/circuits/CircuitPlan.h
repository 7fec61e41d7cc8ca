#pragma once

#include "content/circuits/CentreLine.h"
#include "content/circuits/Theme.h"
#include "platform/core/Json.h"
#include "presentation/quality/LightData.h"

namespace kd::circuits {

/// A file of assets/circuits. See docs/adding-a-circuit.md.
struct CircuitPlan {
    /// Across the start gantry.
    std::string title;
    float width = 18;   // of the road, metres
    float runOff = 10;  // from each edge of the road to the fence
    std::vector<Corner> corners;
    LightType timeOfDay = LightType::DAY;
    LightData lighting;
    Theme theme;

    const LightingProperties& Light() const { return *lighting.GetLightProperties(timeOfDay); }

    /// Refuses a road that cannot be built or raced, naming the corner and the place.
    void Check(const JsonValue& json) const;

    KD_FIELDS(title, width, runOff, corners, timeOfDay, lighting, theme)
};

}  // namespace kd::circuits
