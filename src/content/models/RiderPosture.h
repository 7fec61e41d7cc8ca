#pragma once

#include <vector>

#include "content/models/RiderBones.h"

namespace kd {

/// A pose of the rider as an animator would block it out: where the hips, hands and feet are, in the rider's frame.
struct RiderPosture {
    struct Limb {
        Vec3 end{0};   // the wrist or the ankle
        Vec3 bend{0};  // the way that the elbow or the knee points
        Quat rotation = NoRotation;
        /// 1 turns the hand or foot by `rotation`; 0 leaves it in line with the limb.
        float held = 0;

        /// The same for the other side of the body.
        Limb Mirrored() const;
    };

    Vec3 hips{0};
    Vec3 hipsAngles{0};
    Vec3 chestAngles{0};  // on top of the hips'
    Vec3 gaze{0};         // the head's angles, whatever the chest does
    Limb leftHand, rightHand, leftFoot, rightFoot;

    RiderPosture Mirrored() const;
    /// Works out the local pose of every bone.
    void Apply(std::vector<Pose>& bones) const;
};

RiderPosture Lerp(const RiderPosture& from, const RiderPosture& to, float t);

/// The pose of a hand that holds the handlebar. `side` is 1 for the right and -1 for the left.
Pose WristOnGrip(float side);

}  // namespace kd
