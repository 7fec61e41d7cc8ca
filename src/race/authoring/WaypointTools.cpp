/*
 * Edits the waypoints of a route in place: their positions, rotations, names and order under a
 * parent. The list itself is never reordered, so its indices stay valid throughout.
 */
#include "race/authoring/WaypointTools.h"

#include "platform/render/DebugDraw.h"

namespace kd::authoring {

void DrawGizmos(const WaypointsSystem& route) {
    const auto& points = route.LapTrackingPoints;
    // Starting at 1 pairs each point with its predecessor, so empty and single-point lists draw
    // nothing and no line closes the lap.
    for (std::size_t i = 1; i < points.size(); ++i) {
        Shared<DebugDraw>().Line(points[i - 1]->Position(), points[i]->Position(), colors::Green);
    }
}

void InverseRotation(const WaypointsSystem& route) {
    for (const Ref<SceneObject>& point : route.LapTrackingPoints) point->Rotate({0, 180, 0});
}

void ReOrderPoints(const WaypointsSystem& route, SceneObject& parentobj) {
    const auto& points = route.LapTrackingPoints;
    // Each point goes to the end in turn, even if it was already a child: points 0, 1, 2 end up as
    // 2, 1, 0.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        (*point)->SetParent(&parentobj);
        (*point)->SetSiblingIndex(parentobj.ChildCount() - 1);
    }
}

void ReplacePoints(const WaypointsSystem& route) {
    const auto& points = route.LapTrackingPoints;
    // The shorter list sets the limit; surplus waypoints keep their positions.
    for (std::size_t i = 0; i < std::min(points.size(), route.opponentTrackingPoints.size()); ++i) {
        points[i]->SetPosition(route.opponentTrackingPoints[i]->Position());
    }
}

void LookAtTarget(const WaypointsSystem& route) {
    const auto& points = route.LapTrackingPoints;
    for (std::size_t i = 1; i < points.size(); ++i) points[i - 1]->LookAt(points[i]->Position());
}

void RenameList(const WaypointsSystem& route) {
    for (int i = 0; const Ref<SceneObject>& point : route.LapTrackingPoints) {
        point->name = fmt::format("WayPoint{}", i++);
    }
}

}  // namespace kd::authoring
