#pragma once

#include "platform/scene/Component.h"

namespace kd {

class RigidBody;

/// Hangs its object's body from another at the object's origin, while neither is kinematic.
/// The limits are measured from the pose that the two have when the joint is created.
class RagdollJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    /// Along the limb, in the object's own axes.
    Vec3 twistAxis{0, 1, 0};
    float twistLimit = 20;
    /// How far the limb may swing in any direction.
    float swingLimit = 45;

private:
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Quat restRotation_ = NoRotation;  // of this object, in the connected body's axes
};

}  // namespace kd
