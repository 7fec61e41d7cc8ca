/*
 * Turns a posture, given as hips, angles and the ends of the limbs, into local bone rotations.
 * Apply places the pelvis and chest first, then Reach solves each limb from its parent's pose.
 * Postures can also be mirrored and blended before they are applied, and WristOnGrip supplies a
 * hand's pose on the handlebar.
 */
#include "content/models/RiderPosture.h"

#include "content/models/BikeModel.h"
#include "platform/animation/Skeleton.h"

namespace kd {
namespace {

const Vec3 MirrorPoint{-1, 1, 1};
// Mirroring in x leaves a turn about x as it is and reverses those about y and z.
const Vec3 MirrorAngles{1, -1, -1};

/// Poses the three bones from `upper` on. `front` is 1 when the joint points to the limb's front, as a knee does.
void Reach(std::vector<Pose>& bones, int upper, const Pose& parent, const RiderPosture::Limb& limb, float front) {
    // Works in the rider's frame and turns to local rotations only at the end. Positions in
    // `bones` are not touched.
    const Vec3 root = parent.position + parent.rotation * RiderBones[upper].offset;
    const Vec3 joint = SolveJoint(root, limb.end, glm::length(RiderBones[upper + 1].offset),
                                  glm::length(RiderBones[upper + 2].offset), limb.bend);
    // `bend` must not lie along the limb, or this product is zero and gives no axis. For a hanging
    // leg, up crossed with forward gives +x, and `hanging` then yields no rotation, as at rest. An
    // elbow points back, and `front` of -1 turns that into the same axis.
    const Vec3 hinge = glm::cross(root - limb.end, limb.bend * front);
    const auto hanging = [&](Vec3 from, Vec3 to) {
        return LookRotation(Normalized(glm::cross(hinge, from - to)), Normalized(from - to));
    };
    const Quat upperRotation = hanging(root, joint), lowerRotation = hanging(joint, limb.end);
    bones[upper].rotation = glm::conjugate(parent.rotation) * upperRotation;
    bones[upper + 1].rotation = glm::conjugate(upperRotation) * lowerRotation;
    bones[upper + 2].rotation = Slerp(NoRotation, glm::conjugate(lowerRotation) * limb.rotation, limb.held);
}

RiderPosture::Limb Mix(const RiderPosture::Limb& from, const RiderPosture::Limb& to, float t) {
    // A limb that is not held has no rotation worth turning towards.
    const float turn = from.held == 0 ? 1 : to.held == 0 ? 0 : t;
    // From a free hand to a held one at 0.5, the rotation is already wholly the held one and
    // `held` is 0.5, so the hand eases in without passing through a meaningless angle.
    return {Lerp(from.end, to.end, t), Lerp(from.bend, to.bend, t), Slerp(from.rotation, to.rotation, turn),
            Lerp(from.held, to.held, t)};
}

}  // namespace

RiderPosture::Limb RiderPosture::Limb::Mirrored() const {
    return {end * MirrorPoint, bend * MirrorPoint, Quat(rotation.w, rotation.x, -rotation.y, -rotation.z), held};
}

RiderPosture RiderPosture::Mirrored() const {
    // The right limbs go into the left places and the other way round; the order is that of the
    // struct's fields.
    return {hips * MirrorPoint,   hipsAngles * MirrorAngles, chestAngles * MirrorAngles, gaze * MirrorAngles,
            rightHand.Mirrored(), leftHand.Mirrored(),       rightFoot.Mirrored(),       leftFoot.Mirrored()};
}

void RiderPosture::Apply(std::vector<Pose>& bones) const {
    using namespace RiderBone;
    const Pose pelvis{hips, Euler(hipsAngles)};
    const Pose chest{hips + pelvis.rotation * RiderBones[Chest].offset, pelvis.rotation * Euler(chestAngles)};
    // Only the hips get a position. The others must already hold their rest offsets, and `bones`
    // must have room for all of RiderBone.
    bones[Hips] = pelvis;
    bones[Chest].rotation = Euler(chestAngles);
    // Takes the chest's turn back out: with level hips, a chest leaning 40 degrees and a gaze of
    // 0, the head gets -40.
    bones[Head].rotation = glm::conjugate(chest.rotation) * Euler(gaze);
    Reach(bones, LeftArm, chest, leftHand, -1);
    Reach(bones, RightArm, chest, rightHand, -1);
    Reach(bones, LeftThigh, pelvis, leftFoot, 1);
    Reach(bones, RightThigh, pelvis, rightFoot, 1);
}

RiderPosture Lerp(const RiderPosture& from, const RiderPosture& to, float t) {
    // Angles are blended as plain numbers, so 350 to 10 passes through 180 and not through 0.
    return {Lerp(from.hips, to.hips, t),
            Lerp(from.hipsAngles, to.hipsAngles, t),
            Lerp(from.chestAngles, to.chestAngles, t),
            Lerp(from.gaze, to.gaze, t),
            Mix(from.leftHand, to.leftHand, t),
            Mix(from.rightHand, to.rightHand, t),
            Mix(from.leftFoot, to.leftFoot, t),
            Mix(from.rightFoot, to.rightFoot, t)};
}

Pose WristOnGrip(float side) {
    // Knuckles forward and palm down, swept back as the bar is.
    const Quat rotation = Euler(8, side * 14, 0) * LookRotation(WorldRight * -side, -WorldForward);
    const Vec3 hollowOfTheHand(-0.028f * side, -0.085f, 0);
    // Sets the wrist back from the grip by the turned hollow, so that the hollow and not the wrist
    // lies on the bar.
    return {BikeFrame::Grip * Vec3(side, 1, 1) - rotation * hollowOfTheHand, rotation};
}

}  // namespace kd
