#pragma once

#include "race/ai/AIBikeTargetPoint.h"
#include "race/ai/BikeTargetHandler.h"

// For whoever lays out a track's target points by hand: their marker cubes, arrows and camera spots.

namespace kd::authoring {

/// Builds the three markers anew.
void ResetGameobjects(AIBikeTargetPoint& point);
/// Removes the markers and widens their spacing.
void DestroyObjects(AIBikeTargetPoint& point);
/// Moves the markers and the camera spots to where the point's distances now say.
void PlaceMarkers(const AIBikeTargetPoint& point);
/// Turns the marker on the side of `next` green and the others red, and leaves the angle to it in `sin_value`.
void AdjustTargetPointPosition(AIBikeTargetPoint& point, const SceneObject& next);
/// Hides the markers, or shows them again.
void DisableMesh(const AIBikeTargetPoint& point);
void SpawnArrowsResources(AIBikeTargetPoint& point, const Template& arrow);
void DestroyArrows(AIBikeTargetPoint& point);
void CreateCornerCameraView(AIBikeTargetPoint& point);
void DrawGizmos(const AIBikeTargetPoint& point, bool selected);

/// Colours each point's markers and shifts it towards the turn that follows. The last five are left alone.
void CalculateAngles(BikeTargetHandler& track);
void AssignArrows(const BikeTargetHandler& track);
/// Gives each point the plain arrow, "ArrowDirection 1".
void SpawnArrowsFromResources(const BikeTargetHandler& track);
void DestroyArrows(const BikeTargetHandler& track);
void DisableMeshRenderers(const BikeTargetHandler& track);
void SpawnCornerCameraViews(const BikeTargetHandler& track);
/// The camera spots' cubes stay as they are.
inline void DisableCornerCameraViewsMesh(const BikeTargetHandler& /*track*/) {}

}  // namespace kd::authoring
