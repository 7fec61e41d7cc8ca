#pragma once

#include "content/models/RiderModel.h"

namespace kd {

class BikeControl;

struct RaceBikeLooks {
    BikeModel bike;
    RiderModel rider;
};

/// Gives a race bike all that is seen of it: the model, the rider with animations and skin, brake light, shadow, dust,
/// smoke, flames, knee sparks and camera spots. Fills the control's references to them: `bikeWheels.wheels`,
/// `bikeLights`, `bikeParticles`, and `MainBody`, `bikeMesh`, `bikeSteer`, `bikerMan` and `cameraSwitchView` of its
/// setting. `isAIPlayer` must be set beforehand. The control's object stands `rootHeight` above the ground.
RaceBikeLooks BuildRaceBikeLooks(BikeControl& control, int bikeIndex, float rootHeight);

}  // namespace kd
