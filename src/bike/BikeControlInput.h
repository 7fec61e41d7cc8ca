#pragma once

#include "bike/BikeInputBase.h"

namespace kd {

/// Turns the player's taps, swipes, tilt or keys into eased steering and a throttle.
class BikeControlInput : public BikeInputBase {
public:
    float increamentor = 0;

private:
    void OnFrame() override;
    void EaseSteering(float wanted, float maxStep, float limit = INFINITY);
    void ReadKeyboard();
    void HandleMobileAcceleration();
};

}  // namespace kd
