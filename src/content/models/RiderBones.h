#pragma once

#include <array>

#include "platform/core/Math.h"

namespace kd {

/// At rest the rider stands on the origin, facing +z with the arms hanging, and no bone is turned. So a limb runs down
/// its bone's -y; a knee bends by a positive angle about x and an elbow by a negative one.
namespace RiderBone {
enum Index {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Count
};
}  // namespace RiderBone

struct RiderBoneShape {
    const char* name;
    int parent;   // -1 for the hips
    Vec3 offset;  // from the parent's joint
    Vec3 tip;     // the flesh is about a capsule from the joint to here
    float radius;
};

inline const std::array<RiderBoneShape, RiderBone::Count> RiderBones{{
    {"Hips", -1, {0, 1.02f, 0}, {0, 0.17f, 0}, 0.15f},
    {"Chest", RiderBone::Hips, {0, 0.20f, 0}, {0, 0.32f, 0}, 0.17f},
    {"Head", RiderBone::Chest, {0, 0.40f, 0}, {0, 0.24f, 0.02f}, 0.14f},
    {"LeftArm", RiderBone::Chest, {-0.215f, 0.30f, 0}, {0, -0.31f, 0}, 0.06f},
    {"LeftForearm", RiderBone::LeftArm, {0, -0.31f, 0}, {0, -0.28f, 0}, 0.05f},
    {"LeftHand", RiderBone::LeftForearm, {0, -0.28f, 0}, {0, -0.12f, 0}, 0.045f},
    {"RightArm", RiderBone::Chest, {0.215f, 0.30f, 0}, {0, -0.31f, 0}, 0.06f},
    {"RightForearm", RiderBone::RightArm, {0, -0.31f, 0}, {0, -0.28f, 0}, 0.05f},
    {"RightHand", RiderBone::RightForearm, {0, -0.28f, 0}, {0, -0.12f, 0}, 0.045f},
    {"LeftThigh", RiderBone::Hips, {-0.10f, -0.03f, 0}, {0, -0.45f, 0}, 0.09f},
    {"LeftShin", RiderBone::LeftThigh, {0, -0.45f, 0}, {0, -0.44f, 0}, 0.065f},
    {"LeftFoot", RiderBone::LeftShin, {0, -0.44f, 0}, {0, -0.06f, 0.18f}, 0.05f},
    {"RightThigh", RiderBone::Hips, {0.10f, -0.03f, 0}, {0, -0.45f, 0}, 0.09f},
    {"RightShin", RiderBone::RightThigh, {0, -0.45f, 0}, {0, -0.44f, 0}, 0.065f},
    {"RightFoot", RiderBone::RightShin, {0, -0.44f, 0}, {0, -0.06f, 0.18f}, 0.05f},
}};

}  // namespace kd
