#pragma once

#include "platform/animation/Animator.h"

namespace kd {

/// The bones of a jointed figure, on the same object as its Animator. Posing is costly and few frames need it, so the
/// bones are brought up to date only by Refresh: drawing calls it, and so must whoever reads or takes over the bones.
class Skeleton : public Component {
public:
    /// Indexes into `bones`: upper arm, forearm and hand, or thigh, shin and foot.
    struct Chain {
        int upper = -1, lower = -1, end = -1;
    };

    /// Parents before their children. Their local poses when this component is created are the rest pose.
    std::vector<Ref<SceneObject>> bones;
    std::array<Chain, 4> limbs;  // by Limb

    /// Poses the bones as the animator has them now. Does nothing while the animator is disabled.
    void Refresh();

private:
    friend class Animator;

    void OnCreate() override;
    void Reach(const Chain& limb, const IkGoal& goal);

    Ref<Animator> animator_;
    std::vector<Pose> rest_;
    std::vector<Pose> posed_;
    bool stale_ = true;
};

/// The joint between two bones of these lengths that reach from `root` to `target`, bent towards `bend`.
/// A target out of reach gives a straight limb.
Vec3 SolveJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend);

}  // namespace kd
