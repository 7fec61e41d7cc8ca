#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Component.h"

namespace kd {

struct BodyState;

/// Makes its object move under forces and contacts, as one piece with the colliders at and below it.
/// It collides on the layer, and with the material, of the first of those that is solid.
/// Between steps the object shows an interpolated pose. Moving the object teleports the body.
class RigidBody : public Component {
public:
    float mass = 1;
    /// About the object's own axes, in kg m². Without it, that of the box around the colliders.
    std::optional<Vec3> inertia;
    /// Contacts meet this many times the inertia that forces and wheels do, so that a knock need not upset a vehicle.
    Vec3 steadiness{1};
    Vec3 centerOfMass{0};
    /// The share of the speed, and of the spin, that is lost each second.
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7;  // radians a second
    bool useGravity = true;
    /// Stops all turning about the object's own x, y or z axis.
    glm::bvec3 freezeRotation{false};
    /// Bodies that name the same object here pass through each other.
    Ref<SceneObject> assembly;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // radians a second, about the world's axes

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body follows its object and pushes others aside. Becoming one stops it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    /// The pose as of the last step, which the object's trails by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Turns the body for the next step without a jump in what is drawn.
    void MoveRotation(Quat rotation);

    // Forces and torques act during the next step; an impulse acts at once. All are in the world's axes.
    void AddForce(Vec3 force) { force_ += force; }
    void AddTorque(Vec3 torque) { torque_ += torque; }
    void AddImpulseAtPosition(Vec3 impulse, Vec3 position);

private:
    friend struct BodyState;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<BodyState> state_;
    Vec3 force_{0};
    Vec3 torque_{0};
    bool kinematic_ = false;
};

}  // namespace kd
