/*
 * Lays a row of trigger volumes round the lap, each with target points for the computer riders,
 * camera spots beside the road and, if guidelines are on, an arrow into the sharper bends. Places
 * are worked out on the forward line for both directions; riding backward reverses the target list
 * and turns the arrows and the finish flags. The parent must already hang below the GameplayLevel.
 */
#include "content/circuits/TrackParts.h"
#include "content/circuits/scenery/TrackProps.h"
#include "foundation/data/Data.h"
#include "platform/render/WorldSprite.h"
#include "race/GameStartEndPosUpdater.h"
#include "race/GameplayLevel.h"
#include "race/WaypointsSystem.h"
#include "race/ai/AIBikeTargetPoint.h"
#include "race/ai/BikeTargetHandler.h"

namespace kd::circuits {
namespace {

/// Further apart, the computer riders cut across the grass; nearer, the lap tracker falls behind.
constexpr float WaypointSpacing = 16;
constexpr float VolumeLength = 4;
/// The cameras stand over the run-off, where nothing is built.
constexpr float CameraSetback = 3.5f;
constexpr float CameraHeight = 2.6f;
constexpr float ArrowLead = 50;
constexpr float ArrowDegrees = 50;

AIBikeTargetPoint& AddTargetPoint(SceneObject& waypoint, const Circuit& circuit) {
    // Reaches 1 m past the fence line on each side, so that no gap is left beside it: fences at 20
    // m give a width of 42 m.
    AddVolume(waypoint, 2 * circuit.FenceOffset() + 2, VolumeLength);
    auto& point = waypoint.Add<AIBikeTargetPoint>();
    point.cornerDistance = circuit.RoadEdge() + CameraSetback;
    point.cornerOffset = {0, CameraHeight, 0};
    point.leftPoint = waypoint.AddChild("leftPoint", -WorldRight * point.childDistance);
    point.centerPoint = waypoint.AddChild("centerPoint");
    point.rightPoint = waypoint.AddChild("rightPoint", WorldRight * point.childDistance);
    const Vec3 aside = WorldRight * point.cornerDistance;
    point.leftPointCameraView = waypoint.AddChild("leftPointCameraView", point.cornerOffset - aside);
    point.rightPointCameraView = waypoint.AddChild("rightPointCameraView", point.cornerOffset + aside);
    return point;
}

/// Arrows lead into each real corner, as far as its apex.
bool NeedsArrow(const CentreLine& course, float distance) {
    const Bend& bend = course.Bends()[course.BendIndexAt(distance)];
    // A bend of more than 50 degrees that starts at 300 m and has its apex at 330 m gets arrows
    // between 250 m and 330 m, as far as BendIndexAt gives that bend there.
    return bend.Degrees() > ArrowDegrees && distance > bend.start - ArrowLead && distance < bend.Apex();
}

}  // namespace

void AddWaypoints(SceneObject& parent, const Circuit& circuit, TrackDirection direction) {
    const CentreLine& line = circuit.line;
    const bool backward = direction == TrackDirection::BACKWARD;
    const CentreLine course = backward ? line.Reversed() : line;

    SceneObject& list = parent.AddChild("Waypoints");
    auto& system = list.Add<WaypointsSystem>();
    auto& targets = list.Add<BikeTargetHandler>();
    targets.normalArrowColor = ArrowColor;

    // In both directions the waypoints are listed, and face, the forward way round.
    const Stretch lap{LineGap, line.Length() - LineGap};
    // The spacing is fitted so that the last waypoint lands on the end of the lap: a 1000 m line
    // leaves 996 m, so `last` is 62 and the 63 waypoints stand about 16.06 m apart.
    const int last = RoundToInt(lap.Length() / WaypointSpacing);
    for (int i = 0; i <= last; ++i) {
        const float distance = Lerp(lap.from, lap.to, float(i) / float(last));
        SceneObject& waypoint =
            list.AddChild("Waypoint" + std::to_string(i), line.Point(distance), Euler(0, line.Heading(distance), 0));
        AIBikeTargetPoint& point = AddTargetPoint(waypoint, circuit);
        // Measured along `course`: 100 m on a 1000 m line is 900 m when ridden backward.
        const float ridden = backward ? line.Length() - distance : distance;
        if (Data::gameSaveData.guidelines && NeedsArrow(course, ridden))
            point.arrowPointer = AddArrow(*point.centerPoint, course.Facing(ridden));
        targets.TargetPoints.emplace_back(point);
    }
    // Puts the targets in riding order; the waypoint objects keep their numbers.
    if (backward) std::ranges::reverse(targets.TargetPoints);

    system.gameplaylevel = parent.FindInParents<GameplayLevel>();
    system.StartRaceAtWaypointIndex = 1;
    system.finishRaceAtWaypointIndex = last;

    auto& banners = list.Add<GameStartEndPosUpdater>();
    banners.bikeTargetHandler = targets;
    banners.startPointBanner = AddStartFlags(parent, circuit.FenceOffset());
    banners.endPointBanner = AddFinishFlags(parent, circuit.FenceOffset());
    // 18 m before the line in the riding direction, but turned as the road is at the line itself.
    banners.endPointBanner->SetPose(course.Point(-LineGap - WaypointSpacing), course.Facing(0));
}

}  // namespace kd::circuits
