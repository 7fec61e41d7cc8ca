#pragma once

#include "platform/animation/Animator.h"

namespace kd {

struct OnCutSceneEnded;
struct OnCutSceneStarted;

/// Has a rider fidget on the grid during the intro, and hands over to the riding animations when it ends.
class AnimatorSwitcher : public Component {
public:
    OnCutSceneStarted& OnCutSceneStartedEvent;
    OnCutSceneEnded& OnCutSceneEndedEvent;
    AnimationSetPtr CutSceneAnimator;
    AnimationSetPtr GameplayAnimator;
    Ref<Animator> animator;

    AnimatorSwitcher();

    void SwitchRandomAnimation();

private:
    void OnEnable() override;

    void HandleCutSceneStarted();
    void HandleCutSceneEnded();
};

}  // namespace kd
