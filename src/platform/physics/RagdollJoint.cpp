/*
 * Hands the joint to the simulation while it is enabled.
 */
#include "platform/physics/RagdollJoint.h"

#include "platform/physics/PhysicsWorld.h"

namespace kd {

void RagdollJoint::OnCreate() {
    // Connected rotation times this gives the object's world rotation.
    restRotation_ = glm::conjugate(connectedBody->Object().Rotation()) * Object().Rotation();
}

void RagdollJoint::OnEnable() {
    Shared<Physics>().Simulation().Add(*this);
}

void RagdollJoint::OnDisable() {
    Shared<Physics>().Simulation().Remove(*this);
}

}  // namespace kd
