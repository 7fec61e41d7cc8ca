#pragma once

#include "race/WaypointsSystem.h"

// For whoever lays out a track's waypoints by hand. Each works on the route's list, in driving order.

namespace kd::authoring {

/// A green line from each waypoint to the next.
void DrawGizmos(const WaypointsSystem& route);
void InverseRotation(const WaypointsSystem& route);
/// Makes the waypoints children of `parentobj`, the last one first.
void ReOrderPoints(const WaypointsSystem& route, SceneObject& parentobj);
/// Moves each waypoint onto the opponents' point of the same index.
void ReplacePoints(const WaypointsSystem& route);
/// Points each waypoint at the next. The last is left as it is.
void LookAtTarget(const WaypointsSystem& route);
void RenameList(const WaypointsSystem& route);

constexpr float Range(float val, float min, float max) {
    return (max - min) * val + min;
}

}  // namespace kd::authoring
