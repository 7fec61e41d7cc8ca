#pragma once

#include "foundation/data/FlagsCollection.h"
#include "platform/scene/SceneObject.h"

namespace kd {

/// One racer's progress, as lap tracking reports it and the ranking holds it.
struct Player {
    std::string Name;
    bool RaceCompleted = false;
    int CurrentLap = 0;
    /// Waypoints passed since the start, over all laps.
    int ActiveWaypointIndex = 0;
    float DistanceToWaypoint = 0;
    float LapsTime = 0;
    /// 1-based.
    int Rank = 0;
    /// The bike.
    Ref<SceneObject> MyTransform;
    Flag MyFlag;

    std::string ToString() const { return std::to_string(ActiveWaypointIndex) + "__" + Name; }
};

}  // namespace kd
