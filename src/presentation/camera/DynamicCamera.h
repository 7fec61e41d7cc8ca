#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// A rig above and behind the player's bike, which drops back while the throttle is open.
class DynamicCamera : public Component {
public:
    static inline Ref<DynamicCamera> Instance;

    Ref<SceneObject> playerTransform;
    float maxDistance = 10;
    float minDistance = 5;
    float zoomSpeed = 2;
    float _smoothTime = 0.5f;
    float _velocity = 0;
    float currentDistance = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace kd
