/*
 * Moves the menu's rider towards a target spot and tells the animator whether it walks.
 * PlayerWalkOut and PlayerWalkIn aim at a spot and start the walk; OnFrame then takes a step a
 * frame until Walk finds the rider within a millimetre of the target and goes idle. Outside the
 * menu scene, OnStart picks the gameplay animations and OnFrame does nothing.
 */
#include "bike/MenuAnimator.h"

#include "foundation/Scene_Type.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/scene/Scene.h"

namespace kd {
namespace {

constexpr float ArrivalDistance = 0.001f;
constexpr float FadeSeconds = 0.2f;

const SceneObject& FirstSpot() {
    return *MainMenuUIHandler::Instance->TargetFirstTransform;
}

const SceneObject& SecondSpot() {
    return *MainMenuUIHandler::Instance->TargetSecondTransform;
}

}  // namespace

void MenuAnimator::OnStart() {
    animator = Object().Find<Animator>();
    isMenu = Scenes::Active().Name() == NameOf(Scene_Type::New_UI);
    if (animator) animator->SetAnimations(isMenu ? menuAnimatorController : gameplayAnimatorController);
    // The menu may open straight into the garage, and then the rider has set out already.
    if (isMenu && playerState == PlayerState::Idle) Aim(SecondSpot());
}

void MenuAnimator::OnFrame() {
    if (!isMenu) return;
    if (isWalk) Walk();
    // Set after Walk, so an arrival reaches the animator in the same frame.
    if (animator) animator->SetInteger("Walk", animationState);
    if (isFirst && !isWalk) targetPosition = FirstSpot().Position();
    isFirst = false;
}

void MenuAnimator::Walk() {
    SceneObject& rider = Object();
    // At 0.6 metres a second, a frame of 1/60 s covers 1 cm.
    rider.SetPosition(MoveTowards(rider.Position(), targetPosition, speed * Time::Delta()));
    const Vec3 remaining = targetPosition - rider.Position();
    if (glm::length(remaining) >= ArrivalDistance) {
        rider.SetRotation(RotateTowards(rider.Rotation(), LookRotation(remaining), rotateStrength * Time::Delta()));
        return;
    }
    // Must come before PlayIdle, which overwrites playerState.
    if (playerState == PlayerState::WalkingBack) LookAt(SecondSpot());
    PlayIdle();
}

void MenuAnimator::PlayerWalkOut() {
    Aim(SecondSpot());
    // Also from a walk back, which has just been turned round.
    playerState = PlayerState::WalkingOut;
    PlayWalk();
}

void MenuAnimator::PlayerWalkIn() {
    Aim(FirstSpot());
    // Before the first frame an idle rider is only aimed at the spot, and no walk starts.
    if (playerState == PlayerState::Idle && isFirst) return;
    playerState = PlayerState::WalkingBack;
    PlayWalk();
}

void MenuAnimator::PlayIdle() {
    playerState = PlayerState::Idle;
    isWalk = false;
    animationState = 0;
}

void MenuAnimator::PlayWalk() {
    isWalk = true;
    animationState = 1;
}

void MenuAnimator::LookAt(const SceneObject& target) {
    // A target at the rider's own position gives no direction to face.
    if (glm::distance(target.Position(), Object().Position()) >= ArrivalDistance) Object().LookAt(target.Position());
}

void MenuAnimator::Aim(const SceneObject& target) {
    targetPosition = target.Position();
    LookAt(target);
}

void MenuAnimator::FadeTo(AnimationId state) {
    if (animator) animator->CrossFade(state, FadeSeconds);
}

}  // namespace kd
