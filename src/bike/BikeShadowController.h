#pragma once

#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
enum class DeviceTier;

/// The dark blob under a bike on devices that cast no real shadows. It spreads in a turn and shrinks in a wheelie.
class BikeShadowController : public Component {
public:
    Ref<SceneObject> shadowGameObeject;
    Ref<SceneObject> shadowQuad;
    float horizontalMoveSpeed = 1;
    float minShadowScale = 0.8f;
    float maxShadowScale = 1.2f;
    float returnSpeed = 2;

    void HandleFakeShadowOnGraphicUpdate(DeviceTier tier);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ChooseTargets();

    Ref<BikeControl> bike_;
    Vec3 defaultPosition_{0};
    Vec3 defaultScale_{1};
    Vec3 targetPosition_{0};
    Vec3 targetScale_{1};
    bool wasInWheelie_ = false;
};

}  // namespace kd
