/*
 * Prepares a rider's bones to become a ragdoll later. Each bone of the table gets a body and a
 * capsule, and each one with a parent also gets a joint to that parent's body. It is all added
 * dormant, with bodies kinematic and colliders off, and the returned list gives the bones, in
 * table order, to whoever switches them over.
 */
#include "content/templates/RiderRagdoll.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"

namespace kd {
namespace {

/// Hands and feet stay stiff on their limbs.
struct Limb {
    RiderBone::Index bone;
    float mass;
    // The range of the joint on each axis. A bone without a parent gets no joint, so its limits
    // are not read.
    Vec3 lowLimit;
    Vec3 highLimit;
};
// A parent has to stand before its children, because a joint looks up the parent's body, which is
// added on the parent's turn. Left and right mirror each other: the z range -85 to 20 of the left
// arm becomes -20 to 85 on the right. The masses add up to 82.
const Limb Limbs[] = {
    {RiderBone::Hips, 16},
    {RiderBone::Chest, 20, {-20, -25, -20}, {55, 25, 20}},
    {RiderBone::Head, 6, {-60, -45, -25}, {40, 45, 25}},
    {RiderBone::LeftArm, 4, {-150, -45, -85}, {45, 45, 20}},
    {RiderBone::LeftForearm, 3, {-135, -5, -5}, {0, 5, 5}},
    {RiderBone::RightArm, 4, {-150, -45, -20}, {45, 45, 85}},
    {RiderBone::RightForearm, 3, {-135, -5, -5}, {0, 5, 5}},
    {RiderBone::LeftThigh, 8, {-115, -35, -50}, {15, 35, 15}},
    {RiderBone::LeftShin, 5, {0, -5, -5}, {145, 5, 5}},
    {RiderBone::RightThigh, 8, {-115, -35, -15}, {15, 35, 50}},
    {RiderBone::RightShin, 5, {0, -5, -5}, {145, 5, 5}},
};

/// Thinner limbs would slip through the ground in a single step.
constexpr float LeastRadius = 0.09f;
/// The square of a limb's radius of gyration, in m². It is generous, which keeps the joints from jittering.
constexpr float Gyration = 0.04f;

}  // namespace

std::vector<Ref<SceneObject>> AddRagdoll(const RiderModel& rider, SceneObject& bike) {
    std::vector<Ref<SceneObject>> bones;
    for (const Limb& limb : Limbs) {
        const RiderBoneShape& shape = RiderBones[limb.bone];
        SceneObject& bone = *rider.bones[limb.bone];
        bones.push_back(bone);

        auto& body = bone.Add<RigidBody>();
        body.mass = limb.mass;
        // The same about every axis: the chest, of mass 20, gets 20 * 0.04 = 0.8.
        body.inertia = Vec3(limb.mass * Gyration);
        body.centerOfMass = shape.tip / 2.0f;
        body.drag = 0.6f;
        body.angularDrag = 1;
        body.maxAngularSpeed = 14;
        body.assembly = bike;
        body.SetKinematic(true);

        auto& flesh = bone.Add<CapsuleCollider>();
        flesh.center = body.centerOfMass;
        flesh.axis = Normalized(shape.tip);
        flesh.radius = std::max(shape.radius, LeastRadius);
        // Uses the widened radius: a tip 0.4 away with a radius of 0.05 gives 0.4 + 0.09 = 0.49.
        flesh.height = glm::length(shape.tip) + flesh.radius;
        flesh.SetEnabled(false);

        if (shape.parent < 0) continue;
        auto& joint = bone.Add<RagdollJoint>();
        joint.connectedBody = rider.bones[shape.parent]->Get<RigidBody>();
        joint.lowLimit = limb.lowLimit;
        joint.highLimit = limb.highLimit;
    }
    return bones;
}

}  // namespace kd
