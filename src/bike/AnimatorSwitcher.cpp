/*
 * Swaps the rider's animation set on two events: the start of the cut scene installs the intro set
 * and a repeating call that triggers random poses, and its end cancels the call and installs the
 * riding set. In the tutorial both events are ignored.
 */
#include "bike/AnimatorSwitcher.h"

#include "bike/LooksRandom.h"
#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"

namespace kd {
namespace {

constexpr int PoseCount = 7;
constexpr float FirstPoseAfter = 0.1f;
constexpr float PosePeriod = 5;

bool IsTutorial() {
    return Shared<GameplayData>().IsTutorial;
}

}  // namespace

AnimatorSwitcher::AnimatorSwitcher()
    : OnCutSceneStartedEvent(Shared<OnCutSceneStarted>()), OnCutSceneEndedEvent(Shared<OnCutSceneEnded>()) {}

void AnimatorSwitcher::OnEnable() {
    Listen(OnCutSceneStartedEvent.GameEvent, [this](const Ref<SceneObject>&) { HandleCutSceneStarted(); });
    Listen(OnCutSceneEndedEvent.GameEvent, &AnimatorSwitcher::HandleCutSceneEnded);
}

void AnimatorSwitcher::HandleCutSceneStarted() {
    if (IsTutorial()) return;
    animator->SetAnimations(CutSceneAnimator);
    InvokeRepeating(&AnimatorSwitcher::SwitchRandomAnimation, FirstPoseAfter, PosePeriod);
}

void AnimatorSwitcher::HandleCutSceneEnded() {
    if (IsTutorial()) return;
    // Cancelled before the riding set goes in, so that no further pose trigger is sent to it.
    CancelInvokes();
    animator->SetAnimations(GameplayAnimator);
}

void AnimatorSwitcher::SwitchRandomAnimation() {
    Random& random = Shared<LooksRandom>();
    animator->SetTrigger(std::to_string(random.Range(1, PoseCount + 1)));
    animator->speed = random.Range(0.8f, 1.3f);
}

}  // namespace kd
