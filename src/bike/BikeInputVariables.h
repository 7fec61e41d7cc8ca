#pragma once

#include "platform/core/Fields.h"

namespace kd {

enum class CategoryClass;

/// A bike's driving stats. Shared<BikeInputVariables>() is the player's, which the garage fills;
/// the computer riders' are in Shared<OpponentTuning>().
struct BikeInputVariables {
    float BaseMotorRPMAdjustor = 1;  // the acceleration stat
    float steerHandling = 5;
    float stiffness = 12000;  // the brake stat
    float topSpeed = 140;     // km/h
    float aIRpm = 0.45f;      // the torque level under a computer rider

    void SetInputVariables(float rpm, float steer, float top_Speed, float stiff);
    float GetAIBaseMotorRPM() const { return aIRpm; }
    /// Draws `aIRpm` for the class of the player's current bike or, when that has none, for `category`.
    void SetAICurve(CategoryClass category);

    KD_FIELDS(BaseMotorRPMAdjustor, steerHandling, stiffness, topSpeed, aIRpm)
};

}  // namespace kd
