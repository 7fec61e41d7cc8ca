#pragma once

#include "platform/scene/Component.h"

namespace kd {

class MotorController;
class ParticleSystem;

/// The older bike's chase camera. It takes the player's bike as its target when that announces itself.
class SmoothFollowCSharp : public Component {
public:
    Ref<SceneObject> target;
    Vec3 targetOffset{0};
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    /// Optional.
    Ref<ParticleSystem> speedParticles;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Follow(MotorController& bike);

    Ref<MotorController> bike_;
};

}  // namespace kd
