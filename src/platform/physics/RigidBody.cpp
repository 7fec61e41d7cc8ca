/*
 * Answers for the body from its simulated state while it has one and is not kinematic, and from
 * the scene object otherwise. Pose reads, turns and impulses pass through one helper, which
 * settles a stale state and notices a teleport first.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"

namespace kd {
namespace {

/// The state of a body that is being simulated, brought up to date; null for any other.
BodyState* Simulated(BodyState* state) {
    if (!state || state->owner.IsKinematic()) return nullptr;
    if (state->stale) Shared<Physics>().Simulation().Settle();
    state->NoticeTeleport();
    return state;
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    Shared<Physics>().Simulation().Add(*this);
}

void RigidBody::OnDisable() {
    Shared<Physics>().Simulation().Remove(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (kinematic) velocity = angularVelocity = force_ = torque_ = Vec3(0);
    // The change of kind reaches Bullet at the next Settle; without a state, only the fields above
    // change.
    if (state_) Shared<Physics>().Simulation().Withdraw(*state_);
}

Vec3 RigidBody::Position() const {
    const BodyState* state = Simulated(state_.get());
    return state ? state->pose.position : Object().Position();
}

Quat RigidBody::Rotation() const {
    const BodyState* state = Simulated(state_.get());
    return state ? state->pose.rotation : Object().Rotation();
}

void RigidBody::MoveRotation(Quat rotation) {
    if (BodyState* state = Simulated(state_.get())) {
        state->pose.rotation = glm::normalize(rotation);
    } else {
        Object().SetRotation(rotation);
    }
}

// Has no effect on a body that is kinematic or has no state.
void RigidBody::AddImpulseAtPosition(Vec3 impulse, Vec3 position) {
    if (BodyState* state = Simulated(state_.get())) {
        // MoveRotation may have turned the pose since the last step, and inertia about the world's
        // axes turns with it.
        state->RefreshInverseInertia();
        state->ApplyImpulse(impulse, position);
    }
}

}  // namespace kd
