#pragma once

#include "platform/animation/Animator.h"

namespace kd {

class BikeControl;
class BikeRagdollHandler;
class RigidBody;
struct OnCutSceneEnded;

/// Chooses a race rider's animation from the bike's speed and lean.
class AnimationController : public Component {
public:
    OnCutSceneEnded& OnCutSceneEndedEvent;
    Ref<Animator> playerAnimator;
    /// May be left empty on a computer rider.
    Ref<BikeControl> bike_controller;
    Ref<RigidBody> parentRigidbody;
    float currentVelocity = 0;  // metres a second
    float angle = 0;            // the bike's roll, 0..360
    bool isBrakeApplied = false;
    /// False until a second after the intro.
    bool IsActiveAnimation = false;
    bool isAIOpponent = false;
    bool isGoingBackward = false;

    AnimationController();

    virtual void OnBrake(bool applied) { isBrakeApplied = applied; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void OnInverseKinematics() {}

private:
    Routine Activate();
    void ChooseBySpeed();
    void ChooseByLean();
};

class OpponentAnimationController final : public AnimationController {};

/// Also pins the hands to the handlebar.
class PlayerAnimationController final : public AnimationController {
public:
    Ref<SceneObject> IK_rightHandTarget;
    Ref<SceneObject> IK_leftHandTarget;
    int IK_rightWeight = 1;
    int IK_leftWeight = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnInverseKinematics() override;

    bool HasCrashed() const;
    void Pin(Limb hand, const Ref<SceneObject>& target, int weight);

    Ref<BikeRagdollHandler> ragdoll_;
};

}  // namespace kd
