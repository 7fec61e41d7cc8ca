#pragma once

#include "platform/scene/Scene.h"

namespace kd {

/// The template of the player's BikeCamera. Its cameras are of order 1 and 2.
void BuildRaceCamera(SceneObject& object);

/// What the race camera needs of the race scene: the DynamicCamera rig, and the finish of the picture.
void AddRaceCameraSupport(Scene& scene);

}  // namespace kd
