/*
 * Works out where each bone is, in the object's own frame, from local poses that come from the
 * animator or, without an enabled one, from the bones' objects. Compose chains local_ into posed_,
 * so it must run after local_ changes and before posed_ is read. Evaluate blends, collects goals
 * through ikPass and bends limbs with Reach. The reference CurrentPose returns is overwritten by
 * the next evaluation.
 */
#include "platform/animation/Skeleton.h"

namespace kd {

Vec3 SolveJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend) {
    const Vec3 along = Normalized(target - root);
    // The lower bound lets the triangle close and keeps reach, a divisor below, above zero even
    // when both lengths are equal.
    const float reach =
        Clamp(glm::distance(root, target), std::abs(upperLength - lowerLength) + 1e-4f, upperLength + lowerLength);
    // By the law of cosines, how far along the line the joint lies.
    const float ahead = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    // Lengths 3 and 4 with a reach of 5 give ahead 1.8 and aside 2.4; a reach of 7 gives 3 and 0.
    // Near a straight limb, rounding can make the difference negative, hence the max.
    const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
    return root + along * ahead + Normalized(ProjectOnPlane(bend, along)) * aside;
}

void Skeleton::OnCreate() {
    animator_ = Object().Find<Animator>();
    for (const auto& bone : bones) {
        const auto parent = std::ranges::find_if(bones, [&](const auto& other) { return other == bone->Parent(); });
        parents_.push_back(parent == bones.end() ? -1 : int(parent - bones.begin()));
        rest_.push_back({bone->LocalPosition(), bone->LocalRotation()});
    }
    local_ = rest_;
    Compose();
    for (const Pose& pose : posed_) restInverses_.push_back(glm::inverse(PoseMatrix(pose.position, pose.rotation)));
}

const std::vector<Pose>& Skeleton::CurrentPose() {
    if (animator_ && animator_->IsEnabled()) {
        Evaluate(*animator_);
        return posed_;
    }
    for (std::size_t i = 0; i < local_.size(); ++i) local_[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
    Compose();
    return posed_;
}

void Skeleton::SkinMatrices(std::vector<Mat4>& worldFromRest) {
    const std::vector<Pose>& poses = CurrentPose();
    worldFromRest.resize(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        worldFromRest[i] = Object().WorldMatrix() * PoseMatrix(poses[i].position, poses[i].rotation) * restInverses_[i];
    }
}

void Skeleton::Evaluate(Animator& animator) {
    animator.BlendBones(rest_, local_);
    Compose();
    // Goals last for one evaluation: a limb that no handler sets this time keeps its blended pose.
    animator.goals_ = {};
    animator.ikPass.Raise();
    for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
        const IkGoal& goal = animator.goals_[limb];
        if (limbs[limb].end >= 0 && (goal.positionWeight > 0 || goal.rotationWeight > 0)) Reach(limbs[limb], goal);
    }
}

void Skeleton::Compose() {
    posed_.resize(local_.size());
    for (std::size_t i = 0; i < local_.size(); ++i) {
        const Pose parent = parents_[i] < 0 ? Pose{} : posed_[parents_[i]];
        posed_[i] = {parent.position + parent.rotation * local_[i].position, parent.rotation * local_[i].rotation};
    }
}

void Skeleton::Reach(const Chain& limb, const IkGoal& goal) {
    const Pose upper = posed_[limb.upper], lower = posed_[limb.lower], end = posed_[limb.end];
    const Vec3 target = Lerp(end.position, Object().InverseTransformPoint(goal.target.position), goal.positionWeight);
    // With no hint weight this is the present joint, so the limb goes on bending to the side it
    // already bends.
    const Vec3 hint = Lerp(lower.position, Object().InverseTransformPoint(goal.hint), goal.hintWeight);
    const Vec3 joint =
        SolveJoint(upper.position, target, glm::distance(upper.position, lower.position),
                   glm::distance(lower.position, end.position), hint - (upper.position + end.position) * 0.5f);

    const Quat upperTurn = FromToRotation(lower.position - upper.position, joint - upper.position);
    // The upper turn has already carried the lower bone along, so only the remaining turn is
    // measured and laid on top.
    const Quat lowerTurn = FromToRotation(upperTurn * (end.position - lower.position), target - joint) * upperTurn;
    const Quat upperRotation = upperTurn * upper.rotation;
    const Quat lowerRotation = lowerTurn * lower.rotation;
    const Quat endRotation =
        Slerp(end.rotation, glm::conjugate(Object().Rotation()) * goal.target.rotation, goal.rotationWeight);

    // The old local rotation times the inverse of the old composed one leaves the inverse of the
    // parent's rotation. The next two lines need lower to be a direct child of upper, and end of
    // lower.
    local_[limb.upper].rotation = local_[limb.upper].rotation * glm::conjugate(upper.rotation) * upperRotation;
    local_[limb.lower].rotation = glm::conjugate(upperRotation) * lowerRotation;
    local_[limb.end].rotation = glm::conjugate(lowerRotation) * endRotation;
    Compose();
}

void Skeleton::HandOver(Animator& animator) {
    Evaluate(animator);
    for (std::size_t i = 0; i < local_.size(); ++i) {
        bones[i]->SetLocalPosition(local_[i].position);
        bones[i]->SetLocalRotation(local_[i].rotation);
    }
}

}  // namespace kd
