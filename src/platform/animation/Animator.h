#pragma once

#include <array>

#include "platform/animation/AnimationSet.h"
#include "platform/scene/Component.h"

namespace kd {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a hand or a foot is pulled to, in the world, and how strongly.
struct IkGoal {
    Pose target;
    float positionWeight = 0;
    float rotationWeight = 0;
    /// The elbow or knee points this way as far as `hintWeight` says; otherwise it bends as the clip has it.
    Vec3 hint{0};
    float hintWeight = 0;
};

/// Plays the states of an animation set on its object, between the components' OnFrame and OnLateFrame.
/// While it is disabled nothing moves. When its object is activated again, it starts over from the first state.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    /// Raised whenever a skeleton's pose is needed, with every goal at weight 0. A listener only fills in Goal().
    Event<> ikPass;

    Animator() = default;
    explicit Animator(AnimationSetPtr animations) { SetAnimations(std::move(animations)); }

    const AnimationSetPtr& Animations() const { return set_; }
    /// Starts the new set's first state.
    void SetAnimations(AnimationSetPtr animations);

    bool HasState(AnimationId state) const;
    /// Jumps to a state at a normalised time. An unknown state is logged and ignored.
    void Play(AnimationId state, float time = 0);
    /// Fades to a state from its start. Does nothing when that state is already playing or fading in.
    void CrossFade(AnimationId state, float seconds);
    /// Fades to a state at a normalised time. When it is already playing or fading in, only its time moves.
    void CrossFade(AnimationId state, float seconds, float time);
    /// The state that is playing or fading in; empty with no set.
    std::string_view StateName() const;
    /// Its normalised time.
    float StateTime() const;

    /// Stays set until a transition takes it.
    void SetTrigger(AnimationId trigger) { SetFloat(trigger, 1); }
    void ResetTrigger(AnimationId trigger) { SetFloat(trigger, 0); }
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimationId parameter, int value) { SetFloat(parameter, float(value)); }
    void SetFloat(AnimationId parameter, float value);
    bool GetBool(AnimationId parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(AnimationId parameter) const { return int(GetFloat(parameter)); }
    float GetFloat(AnimationId parameter, float unwritten = 0) const;

    IkGoal& Goal(Limb limb) { return goals_[int(limb)]; }

private:
    friend class AnimationSystem;
    friend class Skeleton;

    /// A state that has a share in the pose. The last one is playing or fading in.
    struct Playback {
        int state = 0;
        float time = 0;
        float weight = 1;
        bool fresh = true;  // has not advanced yet, so a cue at its very time is still due
    };

    void OnEnable() override;
    void OnDisable() override;

    int FindState(AnimationId state) const;
    void Begin(int state, float seconds, float time);
    void Advance();
    void TakeTransition();
    void AdvanceFade(float dt);
    void ApplyTracks(const AnimationClip& clip, float time);
    void RaiseCues(const AnimationClip& clip, float from, float to, bool includeFrom);
    void BlendBones(const std::vector<Pose>& rest, std::vector<Pose>& bones) const;

    AnimationSetPtr set_;
    std::vector<AnimationId> stateIds_;
    std::vector<Playback> playing_;
    float fadeRate_ = 0;  // weight a second
    std::vector<std::pair<AnimationId, float>> parameters_;
    std::array<IkGoal, 4> goals_;
    bool registered_ = false;
};

}  // namespace kd
