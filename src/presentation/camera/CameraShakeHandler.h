#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Trembles the race camera. It must be added after whatever places the camera.
class CameraShakeHandler : public Component {
public:
    float shakeAmount = 0;  // metres
    float shakeAmountTarget = 0.005f;
    Vec3 originalPos{0};
    bool ShakeIsActive = false;

private:
    void OnFrame() override;

    Random random_;
};

}  // namespace kd
