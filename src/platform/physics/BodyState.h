#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/RigidBody.h"

namespace kd {

class WheelCollider;

/// What the simulation keeps of an enabled RigidBody. Bullet's body sits at the centre of mass; the poses here are
/// those of the object.
struct BodyState {
    RigidBody& owner;
    std::vector<ColliderShape*> solids;
    std::vector<WheelCollider*> wheels;
    btCompoundShape compound{false};
    btRigidBody bullet{0, nullptr, &compound};
    Layer layer = Layer::Default;
    /// In Bullet's world. A kinematic body without solids stays out of it.
    bool live = false;
    bool dynamic = false;
    /// To be put together again before it is next used.
    bool stale = true;

    Pose pose;
    Pose previousPose;
    /// Before the last step's contacts.
    Vec3 approachVelocity{0};
    /// In the world's axes; zero about a frozen one.
    Mat3 inverseInertia{0};

    explicit BodyState(RigidBody& body);

    /// Rebuilds the compound shape from `solids`.
    void Assemble();
    /// Takes over any change that the game has made to the object's pose.
    void NoticeTeleport();
    void Show(const Pose& shown);
    /// Applies gravity, forces and drag to the owner's velocities.
    void Accelerate(Vec3 gravity, float dt);
    void ApplyImpulse(Vec3 impulse, Vec3 point) { ApplyImpulseAtLever(impulse, point - WorldCenterOfMass()); }
    /// The same, with the point given by its offset from the centre of mass.
    void ApplyImpulseAtLever(Vec3 impulse, Vec3 lever);
    void WriteToBullet();
    void ReadFromBullet();

    Vec3 WorldCenterOfMass() const { return pose.position + pose.rotation * owner.centerOfMass; }
    Vec3 PointVelocity(Vec3 point) const { return VelocityAtLever(point - WorldCenterOfMass()); }
    Vec3 VelocityAtLever(Vec3 lever) const;
    /// The change of a point's speed along `direction` for a unit impulse there, the point at `lever` from the centre
    /// of mass.
    float InverseMassAlong(Vec3 direction, Vec3 lever) const;
    void RefreshInverseInertia();
    /// Puts the solids where the body is, for casts and triggers.
    void PlaceSolids();

private:
    btTransform SolidInBody(const ColliderShape& solid) const;
    Vec3 LocalInverseInertia() const;

    /// The local pose that was last given to the object, and under which parent.
    Pose shown_;
    const SceneObject* shownParent_ = nullptr;
    Vec3 inertiaPerKilo_{1};
};

}  // namespace kd
