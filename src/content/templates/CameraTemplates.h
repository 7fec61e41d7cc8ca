#pragma once

#include "platform/scene/Scene.h"

namespace kd {

class Camera;
class SpawnPositionReference;

/// Of the cameras that are enabled, the one latest in this list fills the screen.
enum class CameraRank { Scene, Race, Intro, Podium };

/// A camera on everything but the mini-map.
Camera& AddWorldCamera(SceneObject& object, CameraRank rank, float fieldOfView);

/// The template of the player's BikeCamera.
void BuildRaceCamera(SceneObject& object);

/// What the race camera needs of the race scene: the DynamicCamera rig, and the finish of the picture.
void AddRaceCameraSupport(Scene& scene);

/// The rig that plays the intro from a grid's cameras. A track has one, for the direction that is raced.
/// Its own view looks back along a grid that lies behind the grid's object.
void AddIntroRig(SceneObject& parent, SpawnPositionReference& grid);

}  // namespace kd
