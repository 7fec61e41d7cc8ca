/*
 * Carries a body's state between the scene object, the game's RigidBody fields and Bullet.
 * Assemble builds the compound shape, WriteToBullet hands over velocities and the pose of the
 * centre of mass, and ReadFromBullet takes the results back and shows them on the object.
 * NoticeTeleport tells the game's own moves from those that Show made. The compound's children
 * stand in the same order as `solids`, and the methods that place them rely on it.
 */
#include "platform/physics/BodyState.h"

namespace kd {

BodyState::BodyState(RigidBody& body) : owner(body) {
    bullet.setUserPointer(this);
    // Gravity is applied before the tyres are solved. This also turns off Bullet's gyroscopic force, which would
    // fight a frozen axis.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void BodyState::Assemble() {
    const bool wasDynamic = std::exchange(dynamic, !owner.IsKinematic());
    // A body that stays dynamic keeps its simulated pose except where the game has moved it. Any
    // other starts afresh from its object.
    if (dynamic && wasDynamic) {
        NoticeTeleport();
    } else {
        const SceneObject& object = owner.Object();
        previousPose = pose = {object.Position(), object.Rotation()};
        shown_ = {object.LocalPosition(), object.LocalRotation()};
        shownParent_ = object.Parent();
    }

    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    for (ColliderShape* solid : solids) compound.addChildShape(SolidInBody(*solid), solid->geometry.get());
    // Adding a child only widens the compound's box, so the box is worked out anew to forget the
    // removed ones. The inertia below is derived from it.
    compound.recalculateLocalAabb();
    if (!solids.empty()) {
        layer = solids.front()->collider->Object().layer;
        btVector3 inertia;
        compound.calculateLocalInertia(1, inertia);
        inertiaPerKilo_ = FromBullet(inertia);
    }

    // Bullet marks a body without mass as static. The flags set next replace that mark with the
    // kinematic one, so the order matters.
    bullet.setMassProps(dynamic ? owner.mass : 0, btVector3(0, 0, 0));
    bullet.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.forceActivationState(DISABLE_DEACTIVATION);
    WriteToBullet();
    PlaceSolids();
}

btTransform BodyState::SolidInBody(const ColliderShape& solid) const {
    btTransform inBody = solid.inObject;
    const SceneObject& object = owner.Object();
    // A collider on a child object is first brought into the body's axes. With no rotation, a body
    // at (10, 0, 0) and a holder at (10, 2, 0) give (0, 2, 0), and a centre of mass at (0, 0.5, 0)
    // then makes it (0, 1.5, 0).
    if (const SceneObject& holder = solid.collider->Object(); &holder != &object) {
        const Quat toBody = glm::conjugate(object.Rotation());
        inBody = ToBullet(toBody * (holder.Position() - object.Position()), toBody * holder.Rotation()) * inBody;
    }
    inBody.getOrigin() -= ToBullet(owner.centerOfMass);
    return inBody;
}

void BodyState::NoticeTeleport() {
    const SceneObject& object = owner.Object();
    // Under a new parent the old local pose means nothing, so everything is taken over. Otherwise
    // position and rotation are compared separately, so that turning an object does not disturb
    // its simulated position. Both poses are set together, which leaves no movement between them.
    const bool followAll = !dynamic || object.Parent() != shownParent_;
    if (followAll || object.LocalPosition() != shown_.position) {
        previousPose.position = pose.position = object.Position();
    }
    if (followAll || object.LocalRotation() != shown_.rotation) {
        previousPose.rotation = pose.rotation = object.Rotation();
    }
    shown_ = {object.LocalPosition(), object.LocalRotation()};
    shownParent_ = object.Parent();
}

void BodyState::Show(const Pose& shown) {
    SceneObject& object = owner.Object();
    object.SetPose(shown.position, shown.rotation);
    // Read back from the object rather than computed, because NoticeTeleport compares exactly and
    // a rounding difference would pass for a move by the game.
    shown_ = {object.LocalPosition(), object.LocalRotation()};
}

Vec3 BodyState::LocalInverseInertia() const {
    const Vec3 inertia = owner.inertia.value_or(inertiaPerKilo_ * owner.mass);
    // A free axis gives one and a frozen one zero, so inertia (2, 4, 5) with x frozen becomes (0,
    // 0.25, 0.2).
    return Vec3(glm::not_(owner.freezeRotation)) / inertia;
}

void BodyState::RefreshInverseInertia() {
    const Mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 local = LocalInverseInertia();
    inverseInertia = Mat3(axes[0] * local.x, axes[1] * local.y, axes[2] * local.z) * glm::transpose(axes);
}

void BodyState::Accelerate(Vec3 gravity, float dt) {
    RefreshInverseInertia();
    const Vec3 force = std::exchange(owner.force_, Vec3(0));
    // The force was cleared as it was read, so it acts for this call only. Gravity is already an
    // acceleration and is not divided by the mass.
    owner.velocity += (force / owner.mass + (owner.useGravity ? gravity : Vec3(0))) * dt;
    // The clamp stops strong drag from reversing the motion: drag 60 over 0.02 s would give a
    // factor of -0.2, and gives 0.
    owner.velocity *= Clamp01(1 - owner.drag * dt);

    Vec3 spin = owner.angularVelocity + inverseInertia * std::exchange(owner.torque_, Vec3(0)) * dt;
    // Turned into the body's axes, stripped of spin about the frozen ones, and turned back. The
    // inverse inertia only keeps torque from adding such spin; the velocity may already hold some.
    spin = pose.rotation * (glm::conjugate(pose.rotation) * spin * Vec3(glm::not_(owner.freezeRotation)));
    spin *= Clamp01(1 - owner.angularDrag * dt);
    const float rate = glm::length(spin);
    owner.angularVelocity = rate > owner.maxAngularSpeed ? spin * (owner.maxAngularSpeed / rate) : spin;
}

void BodyState::ApplyImpulseAtLever(Vec3 impulse, Vec3 lever) {
    owner.velocity += impulse / owner.mass;
    owner.angularVelocity += inverseInertia * glm::cross(lever, impulse);
}

Vec3 BodyState::VelocityAtLever(Vec3 lever) const {
    return owner.velocity + glm::cross(owner.angularVelocity, lever);
}

float BodyState::InverseMassAlong(Vec3 direction, Vec3 lever) const {
    const Vec3 turning = glm::cross(lever, direction);
    // A push in line with the centre of mass turns nothing and leaves 1 / mass, 0.5 for 2 kg. Any
    // other lever adds the turning it causes.
    return 1 / owner.mass + glm::dot(turning, inverseInertia * turning);
}

void BodyState::WriteToBullet() {
    for (int i = 0; i < int(solids.size()); ++i) {
        const btTransform inBody = SolidInBody(*solids[i]);
        if (!(inBody == compound.getChildTransform(i))) compound.updateChildTransform(i, inBody);
    }
    if (!solids.empty()) solids.front()->ApplyMaterialTo(bullet);
    if (dynamic) {
        bullet.setMassProps(owner.mass, btVector3(0, 0, 0));
        // Must follow setMassProps, which clears the inverse inertia when given a zero one.
        // Steadiness counts only in Bullet's solving; ApplyImpulseAtLever uses the undivided
        // inertia.
        bullet.setInvInertiaDiagLocal(ToBullet(LocalInverseInertia() / owner.steadiness));
    }
    approachVelocity = dynamic ? owner.velocity : Vec3(0);
    bullet.setLinearVelocity(ToBullet(approachVelocity));
    bullet.setAngularVelocity(ToBullet(dynamic ? owner.angularVelocity : Vec3(0)));
    const btTransform center = ToBullet(WorldCenterOfMass(), pose.rotation);
    bullet.setCenterOfMassTransform(center);
    // For a kinematic body, setCenterOfMassTransform leaves the former pose here, so it is set
    // explicitly.
    bullet.setInterpolationWorldTransform(center);
}

void BodyState::ReadFromBullet() {
    previousPose = pose;
    const btTransform& center = bullet.getWorldTransform();
    // Only the change is taken over, so that rounding does not walk a resting body across the ground.
    const Vec3 centerBefore = WorldCenterOfMass();
    pose.rotation = glm::normalize(FromBullet(center.getRotation()));
    // The second part makes up for the object's origin swinging about the centre of mass. With the
    // centre at (0, 1, 0), half a turn about z in place moves the origin by (0, 2, 0).
    pose.position += (FromBullet(center.getOrigin()) - centerBefore) +
                     (previousPose.rotation * owner.centerOfMass - pose.rotation * owner.centerOfMass);
    owner.velocity = FromBullet(bullet.getLinearVelocity());
    owner.angularVelocity = FromBullet(bullet.getAngularVelocity());
    Show(pose);
}

void BodyState::PlaceSolids() {
    for (int i = 0; i < int(solids.size()); ++i) {
        solids[i]->layer = layer;
        solids[i]->MoveTo(bullet.getWorldTransform() * compound.getChildTransform(i));
    }
}

}  // namespace kd
