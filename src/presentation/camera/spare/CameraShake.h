#pragma once

#include "bike/BikeControl.h"
#include "platform/render/VirtualCamera.h"

namespace kd {

/// Eases a virtual camera's noise in at high speed, and out below it.
class CameraShake : public Component {
public:
    static constexpr float FromSpeed = 115;  // km/h

    Ref<BikeControl> MotorController;
    Ref<VirtualCamera> IngameCam;
    float ShakeVal = 0;

    CameraNoise& IngameCamval() const { return IngameCam->noise; }

private:
    void OnFrame() override {
        float& amplitude = IngameCamval().amplitude;
        amplitude = Lerp(amplitude, MotorController->speed >= FromSpeed ? ShakeVal : 0, Time::Delta());
    }
};

}  // namespace kd
