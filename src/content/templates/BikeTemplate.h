#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

/// The height of a bike's origin above the ground that it stands on.
inline constexpr float BikeRideHeight = 0.9f;

enum class BikeRider { Player, Computer };

/// Fills `root` with a bike of the catalogue that can be ridden: its body, looks, controls, driver and rider.
/// The race's own components (lap tracking, sound, gauges) are added by whoever wraps this in a template.
void BuildBike(SceneObject& root, int catalogueIndex, BikeRider rider);

}  // namespace kd
