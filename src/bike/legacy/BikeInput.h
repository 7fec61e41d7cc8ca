#pragma once

#include <cmath>

#include "platform/core/Enum.h"

namespace kd {

KD_ENUM(PlayerType, NONE = 0, PLAYER = 1, OPPONENT = 2);

/// What the rider of an older bike asks of it. The bike shares it with whoever rides.
struct BikeInput {
    PlayerType BikeInputType = PlayerType::NONE;
    float Steer = 0;
    float VerticalMassShift = 0;
    float HorizontalMassShift = 0;
    float Acceleration = 0;
    bool BrakeForward = false;
    bool BrakeBack = false;
    bool Reverse = false;

    bool IsSteering() const { return std::abs(Steer) > 0.01f; }
};

/// A data asset with nothing in it; the laps are counted in LapSystem.
struct LapCounter {};

}  // namespace kd
