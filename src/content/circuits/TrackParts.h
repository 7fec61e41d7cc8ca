#pragma once

#include "content/circuits/Circuit.h"
#include "platform/scene/SceneObject.h"

namespace kd {
class BoxCollider;
class Camera;
class SpawnPositionReference;
}  // namespace kd

// The pieces of a track scene. A `course` is the centre line in the direction that the piece is for.

namespace kd::circuits {

/// The first and the last waypoint stand this far either side of the start line.
inline constexpr float LineGap = 2;

/// The ground and the fences.
void AddColliders(SceneObject& parent, const Circuit& circuit);

/// The waypoints with their target volumes, camera spots and arrows, and the flags that stand by them.
void AddWaypoints(SceneObject& parent, const Circuit& circuit, TrackDirection direction);

/// Turn banners, the computer riders' brake and boost zones, and boost pads.
void AddZones(SceneObject& parent, const Circuit& circuit, const CentreLine& course);

/// The slots and the groups of intro cameras.
SpawnPositionReference& AddGrid(SceneObject& parent, const CentreLine& course);
/// The rig that plays the intro from a grid's cameras.
void AddIntroRig(SceneObject& parent, SpawnPositionReference& grid, const CentreLine& course);

SceneObject& AddStartPole(SceneObject& parent, const CentreLine& course);
/// Inactive, as is the podium.
SceneObject& AddFinishPole(SceneObject& parent, const Circuit& circuit, const CentreLine& course);
SceneObject& AddPodium(SceneObject& parent, const Circuit& circuit);

/// A trigger on the zone layer, of this width and length, that a bike can neither jump nor slip under.
BoxCollider& AddVolume(SceneObject& object, float width, float length);
/// A camera that takes over the screen while its object is active.
Camera& AddCamera(SceneObject& object, float fieldOfView);

}  // namespace kd::circuits
