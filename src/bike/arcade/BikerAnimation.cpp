/*
 * Poses the rider from two signals. Each frame, steering and speed shift the targets for the spine
 * and the root; whenever the animator's ikPass fires, the limbs are pinned to their points.
 * PlaceTargets sets where those points sit, so a changed separation or roll shows only once it has
 * run again.
 */
#include "bike/arcade/BikerAnimation.h"

#include "bike/arcade/ArcadeBikeController.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/DebugDraw.h"

namespace kd {
namespace {

constexpr float DegreesPerRoll = 10;
constexpr float MarkerRadius = 0.05f;

void SetSideways(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

// Mirrors the pair about their parent's middle: a separation of 0.34 and a roll of 1 put the left
// at x -0.34 turned by -10 degrees, and the right at 0.34 turned by 10.
void PlacePair(SceneObject& left, SceneObject& right, float separation, float roll) {
    for (const auto& [target, side] : {std::pair{&left, -1.0f}, {&right, 1.0f}}) {
        SetSideways(*target, side * separation);
        target->SetLocalEulerAngles({0, 0, side * roll * DegreesPerRoll});
    }
}

}  // namespace

void BikerAnimation::OnEnable() {
    animator_ = Object().Get<Animator>();
    bike_ = Object().FindInParents<ArcadeBikeController>();
    Listen(animator_->ikPass, &BikerAnimation::PinLimbs);
}

void BikerAnimation::OnFrame() {
    const float steer = Shared<Input>().Axis("Horizontal");
    // 2 at rest, and under a third at the top speed.
    const float upright = spineForwardLean ? 2 / (std::max(bike_->ForwardShare(), 0.0f) * 6 + 1) : 0;
    // Rolling backwards counts as rest, since a forward share of -1/6 would otherwise make the
    // divisor zero.
    SplineTarget->SetLocalPosition(splineTargetOffset + Vec3(steer * splineLeanAmount, upright, 0));
    SetSideways(*RootPositionTarget, steer * rootLeanAmount);
}

void BikerAnimation::PinLimbs() {
    IKSettings.IKPoints.Pin(*animator_);
    // Runs after Pin, because each hint is built from the goal's target and weight.
    for (const Limb hand : {Limb::LeftHand, Limb::RightHand}) {
        IkGoal& goal = animator_->Goal(hand);
        goal.hint = goal.target.position - WorldUp;
        goal.hintWeight = goal.positionWeight;
    }
}

void BikerAnimation::PlaceTargets() {
    const auto& points = IKSettings.IKPoints;
    PlacePair(*points.leftHand, *points.rightHand, IKSettings.HandSeperation, IKSettings.HandRoll);
    PlacePair(*points.leftFoot, *points.rightFoot, IKSettings.LegSeperation, IKSettings.FootRoll);
}

void BikerAnimation::DrawGizmos() const {
    const auto& points = IKSettings.IKPoints;
    for (const auto& target : {points.leftHand, points.rightHand, points.leftFoot, points.rightFoot, SplineTarget}) {
        if (target) Shared<DebugDraw>().Sphere(target->Position(), MarkerRadius, colors::Green);
    }
}

}  // namespace kd
