#pragma once

#include "platform/scene/Component.h"

namespace kd {

class RigidBody;

/// Hangs its object's body from another at the object's origin, while neither is kinematic.
/// The limits are measured from the pose that the two have when the joint is created.
class RagdollJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    /// How far the limb may turn about its own x, y and z axes. Keep y, the twist, within 90 degrees.
    Vec3 lowLimit{-30};
    Vec3 highLimit{30};

private:
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Quat restRotation_ = NoRotation;  // of this object, in the connected body's axes
};

}  // namespace kd
