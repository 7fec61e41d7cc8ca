#pragma once

#include "platform/animation/Animator.h"

namespace kd {

/// Walks the menu's rider between the menu controller's two spots.
class MenuAnimator : public Component {
public:
    enum class PlayerState { Idle, WalkingOut, WalkingBack };

    Ref<Animator> animator;
    AnimationSetPtr menuAnimatorController;
    AnimationSetPtr gameplayAnimatorController;
    Vec3 targetPosition{0};
    float speed = 0.6f;          // metres a second
    float rotateStrength = 100;  // degrees a second
    bool isWalk = false;
    bool isMenu = false;
    bool isFirst = true;
    PlayerState playerState = PlayerState::Idle;
    /// The animator's "Walk" parameter.
    int animationState = 0;

    void PlayerWalkOut();
    void PlayerWalkIn();

    void PlayIdle();
    void PlayWalk();
    void PlayRightTurn() { FadeTo("RightTurn"); }
    void PlayLeftTurn() { FadeTo("LeftTurn"); }
    void PlayWalkOut() { FadeTo("Walk_Out"); }
    void PlayWalkIn() { FadeTo("Walk_Back"); }
    void LookAt(const SceneObject& target);

private:
    void OnStart() override;
    void OnFrame() override;

    void Aim(const SceneObject& target);
    void Walk();
    void FadeTo(AnimationId state);
};

}  // namespace kd
