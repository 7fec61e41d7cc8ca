#pragma once

#include "platform/animation/Animator.h"

namespace kd {

/// The bones of a jointed figure, on the same object as its Animator. Only drawn frames need the pose, so the animator
/// leaves the bones' objects alone and the pose is worked out when asked for. When the animator is disabled the objects
/// take its last pose, and from then on whatever moves them, such as a ragdoll, moves the figure.
class Skeleton : public Component {
public:
    /// Indexes into `bones`: upper arm, forearm and hand, or thigh, shin and foot.
    struct Chain {
        int upper = -1, lower = -1, end = -1;
    };

    /// Parents before their children; a bone that has none here is a child of this object.
    /// Their local poses when this component is created are the rest pose.
    std::vector<Ref<SceneObject>> bones;
    std::array<Chain, 4> limbs;  // by Limb

    /// Each bone's pose in this object's frame, as of now.
    const std::vector<Pose>& CurrentPose();
    /// For each bone, the matrix that takes a vertex of the figure at rest to its place in the world.
    void SkinMatrices(std::vector<Mat4>& worldFromRest);

private:
    friend class Animator;

    void OnCreate() override;
    void Evaluate(Animator& animator);
    void Compose();
    void Reach(const Chain& limb, const IkGoal& goal);
    void HandOver(Animator& animator);

    Ref<Animator> animator_;
    std::vector<int> parents_;
    std::vector<Pose> rest_;  // local
    std::vector<Mat4> restInverses_;
    std::vector<Pose> local_;
    std::vector<Pose> posed_;
};

/// The joint between two bones of these lengths that reach from `root` to `target`, bent towards `bend`.
/// A target out of reach gives a straight limb.
Vec3 SolveJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend);

}  // namespace kd
