#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

class AIBikeTargetPoint;

/// Lists a track's target points.
class BikeTargetHandler : public Component {
public:
    static inline Ref<BikeTargetHandler> instance;

    std::vector<Ref<AIBikeTargetPoint>> TargetPoints;  // in track order
    Color normalArrowColor;
    // For whoever lays a track out by hand; a race reads neither.
    std::string DisableWaypointHelper = "DisableWaypointHelper";
    std::string angle_direction;

    void ResetArrowColors();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace kd
