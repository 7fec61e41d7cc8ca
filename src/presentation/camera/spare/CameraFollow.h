#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Trails a target from behind and above, easing its heading and its height.
class CameraFollow : public Component {
public:
    Ref<SceneObject> target;
    float distance = 10;
    float height = 5;
    // Rates: higher is quicker.
    float heightDamping = 2;
    float rotationDamping = 3;

protected:
    void OnLateFrame() override;
};

}  // namespace kd
