/*
 * Picks a rider's animation frame by frame from two readings: the bike's speed, then the roll of
 * the parent object. No choice is made until the cut-scene event has fired and Activate has waited
 * out its second. The lean is judged after the speed, so its request is the later one when both
 * ask for a cross-fade. The player's version stops choosing after a crash, and gives the animator
 * hand targets in its inverse kinematics pass.
 */
#include "bike/AnimationController.h"

#include "bike/BikeControl.h"
#include "bike/BikeRagdollHandler.h"
#include "foundation/Channels.h"
#include "foundation/Scene_Type.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace kd {
namespace {

constexpr AnimationId Idle = "Idle";
constexpr AnimationId PullAway = "acc";
constexpr AnimationId InSpeed = "InSpeed";
constexpr AnimationId InSpeedCont = "InSpeedCont";
constexpr AnimationId RightTurn = "RightTurn";
constexpr AnimationId LeftTurn = "LeftTurn";
constexpr AnimationId Reverse = "Reverse";

// Metres a second.
constexpr float RollingSpeed = 0.5f;
constexpr float RidingSpeed = 4;
constexpr float BrakingSpeed = 6;
constexpr float TuckSpeed = 12;

constexpr float SpeedFade = 0.3f;
constexpr float TurnFade = 0.05f;
constexpr float TuckFade = 0.5f;
/// The lean, in degrees, that moves a turn on by one unit of its time.
constexpr float LeanPerTurn = 15;

// Both ends are excluded.
bool Between(float value, float low, float high) {
    return value > low && value < high;
}

}  // namespace

AnimationController::AnimationController() : OnCutSceneEndedEvent(Shared<OnCutSceneEnded>()) {}

void AnimationController::OnEnable() {
    Listen(OnCutSceneEndedEvent.GameEvent, [this] { Run(Activate()); });
}

void AnimationController::OnStart() {
    if (Scenes::Active().Name() != NameOf(Scene_Type::Menu)) playerAnimator = Object().Find<Animator>();
    if (!playerAnimator) return;
    // A rider without a bike_controller counts as an opponent, and its speed is then read from the
    // rigid body found from the root object down.
    isAIOpponent = !bike_controller;
    parentRigidbody = isAIOpponent ? Object().Root().Find<RigidBody>() : &bike_controller->GetRigidbody();
    playerAnimator->ikPass.Subscribe(*this, &AnimationController::OnInverseKinematics);
}

// The trigger goes out a second before OnFrame may request cross-fades, so the triggered animation
// has that long to itself.
Routine AnimationController::Activate() {
    if (playerAnimator) playerAnimator->SetTrigger("Activate");
    co_await Seconds(1);
    IsActiveAnimation = true;
}

void AnimationController::OnFrame() {
    if (!playerAnimator || !playerAnimator->IsEnabled() || !IsActiveAnimation) return;
    currentVelocity = glm::length(parentRigidbody->velocity);
    if (!isAIOpponent) {
        const BikeControl& bike = *bike_controller;
        isGoingBackward = bike.Backward && bike.AllowShift && bike.BikeInput->accel < -0.1f;
        playerAnimator->SetBool(Reverse, isGoingBackward);
        // While reversing, the Reverse flag is the only request made; the choices below would ask
        // for a forward animation in the same frame.
        if (isGoingBackward) return;
    }
    ChooseBySpeed();
    ChooseByLean();
}

// The brake changes which speeds ask for InSpeed. At 5 m/s a rider off the brake gets it, while a
// braking one requests nothing here. At 20 m/s it is the other way round, and the rider off the
// brake is left to ChooseByLean.
void AnimationController::ChooseBySpeed() {
    if (currentVelocity < RollingSpeed) {
        playerAnimator->CrossFade(Idle, SpeedFade);
    } else if (currentVelocity < RidingSpeed) {
        playerAnimator->CrossFade(PullAway, SpeedFade);
    } else if (isBrakeApplied ? currentVelocity >= BrakingSpeed : currentVelocity < TuckSpeed) {
        playerAnimator->CrossFade(InSpeed, SpeedFade);
    }
}

void AnimationController::ChooseByLean() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    angle = Roll(parent->Rotation());
    const bool upright = Between(angle, 0, 1) || Between(angle, 359.1f, 359.9f);
    if (Between(angle, 271, 359)) {
        // The roll runs from 0 to 360, so a lean to the right counts down from 360. At 344 degrees
        // the time is (359 - 344) / 15 = 1.
        playerAnimator->CrossFade(RightTurn, TurnFade, (359 - angle) / LeanPerTurn);
    } else if (Between(angle, 1, 89)) {
        // At 31 degrees the time is (31 - 1) / 15 = 2, so a deeper lean lands further into the
        // turn.
        playerAnimator->CrossFade(LeftTurn, TurnFade, (angle - 1) / LeanPerTurn);
    } else if (upright && currentVelocity >= TuckSpeed && !isBrakeApplied) {
        playerAnimator->CrossFade(InSpeedCont, TuckFade);
    }
}

void PlayerAnimationController::OnStart() {
    AnimationController::OnStart();
    ragdoll_ = Object().Find<BikeRagdollHandler>();
}

void PlayerAnimationController::OnFrame() {
    if (HasCrashed()) return;
    AnimationController::OnFrame();
    // Read after the base class has chosen, so a press of the brake key shows in the next frame's
    // choice.
    OnBrake(Shared<Input>().WasPressed(Key::Space));
}

void PlayerAnimationController::OnInverseKinematics() {
    if (HasCrashed() || !bike_controller || !bike_controller->RaceStarted) return;
    Pin(Limb::RightHand, IK_rightHandTarget, IK_rightWeight);
    Pin(Limb::LeftHand, IK_leftHandTarget, IK_leftWeight);
}

bool PlayerAnimationController::HasCrashed() const {
    return ragdoll_ && ragdoll_->BikeHasCrashed();
}

void PlayerAnimationController::Pin(Limb hand, const Ref<SceneObject>& target, int weight) {
    if (!target) return;
    // One weight serves both the position and the rotation of the hand.
    playerAnimator->Goal(hand) = {{target->Position(), target->Rotation()}, float(weight), float(weight)};
}

}  // namespace kd
