/*
 * Runs animators once a frame: take a due transition, move the fade, advance the times, apply the
 * tracks, raise the cues. playing_ holds the states that share the pose, the newest last, with
 * weights that add up to 1. Bones blend all of them, while object tracks, `drive` and cues follow
 * the newest alone. Play, CrossFade and transitions all change state through Begin.
 */
#include "platform/animation/Animator.h"

#include <utility>

#include "platform/animation/Skeleton.h"

namespace kd {

/// Advances every enabled animator once a frame.
class AnimationSystem : public Facility {
public:
    void Add(Animator& animator) { animators_.emplace_back(animator); }

    void Animate() override {
        std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
        // By index, because a cue may enable another animator.
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            Animator* animator = animators_[i].Get();
            // Works on a copied pointer, because an animator added during Advance may reallocate
            // the list.
            if (animator && animator->IsActiveAndEnabled()) Guarded([animator] { animator->Advance(); });
        }
    }

private:
    std::vector<Ref<Animator>> animators_;
};

namespace {

float Wrapped(const AnimationClip& clip, float time) {
    if (clip.length <= 0) return time;
    // A loop turns 1.25 into 0.25 and -0.25 into 0.75; other clips stop at 0 or 1.
    return clip.loops ? time - std::floor(time) : Clamp01(time);
}

}  // namespace

void Animator::SetAnimations(AnimationSetPtr animations) {
    set_ = std::move(animations);
    // stateIds_ runs parallel to the set's states, so an index into one serves for the other.
    // playing_ stays empty only when there is no state to play. Parameters outlive the swap.
    stateIds_.clear();
    playing_.clear();
    if (!set_ || set_->states.empty()) return;
    for (const AnimationClip& clip : set_->states) stateIds_.emplace_back(clip.name);
    playing_.emplace_back();
}

bool Animator::HasState(AnimationId state) const {
    return std::ranges::find(stateIds_, state) != stateIds_.end();
}

void Animator::Play(AnimationId state, float time) {
    if (const int index = FindState(state); index >= 0) Begin(index, 0, time);
}

void Animator::CrossFade(AnimationId state, float seconds) {
    const int index = FindState(state);
    // A found index means that the set has states, so playing_ has a last entry here.
    if (index < 0 || playing_.back().state == index) return;
    // A state that is still fading out carries on from where it is, so that the pose does not jump.
    const auto fading = std::ranges::find(playing_, index, &Playback::state);
    Begin(index, seconds, fading == playing_.end() ? 0 : fading->time);
}

void Animator::CrossFade(AnimationId state, float seconds, float time) {
    if (const int index = FindState(state); index >= 0) Begin(index, seconds, time);
}

std::string_view Animator::StateName() const {
    return playing_.empty() ? std::string_view() : set_->states[playing_.back().state].name;
}

float Animator::StateTime() const {
    return playing_.empty() ? 0 : playing_.back().time;
}

void Animator::SetFloat(AnimationId parameter, float value) {
    for (auto& [id, held] : parameters_) {
        if (id != parameter) continue;
        held = value;
        return;
    }
    parameters_.emplace_back(parameter, value);
}

// `unwritten` tells a parameter that was never set from one set to 0.
float Animator::GetFloat(AnimationId parameter, float unwritten) const {
    for (const auto& [id, value] : parameters_) {
        if (id == parameter) return value;
    }
    return unwritten;
}

void Animator::OnEnable() {
    // Registers once in its life; later enabling finds it already listed.
    if (!std::exchange(registered_, true)) Shared<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (!Object().IsActive()) {
        // The object went inactive, so playback returns to the first state now. If only the
        // component is disabled, playing_ is kept and continues later.
        SetAnimations(set_);
    } else if (auto* skeleton = Object().Find<Skeleton>(); skeleton && !IsEnabled()) {
        skeleton->HandOver(*this);
    }
}

int Animator::FindState(AnimationId state) const {
    const auto found = std::ranges::find(stateIds_, state);
    if (found != stateIds_.end()) return int(found - stateIds_.begin());
    Log::Warning("The animator of {} was asked for a state that it does not have", Object().name);
    return -1;
}

void Animator::Begin(int state, float seconds, float time) {
    Playback next{state, time, 0};
    // A state that is already listed moves to the end instead of appearing twice, and keeps its
    // weight so that the pose does not jump.
    if (const auto fading = std::ranges::find(playing_, state, &Playback::state); fading != playing_.end()) {
        next.weight = fading->weight;
        // A changed time makes it fresh again, so a cue exactly there is still raised.
        next.fresh = fading->fresh || fading->time != time;
        playing_.erase(fading);
    }
    // Without a fade the other states are dropped at once and this one takes the full weight.
    if (seconds <= 0) {
        playing_.clear();
        next.weight = 1;
        next.fresh = true;
    }
    fadeRate_ = seconds > 0 ? 1 / seconds : 0;
    playing_.push_back(next);
}

void Animator::Advance() {
    if (playing_.empty()) return;
    // Comes first, so a state entered now already advances in this frame.
    TakeTransition();

    const float dt = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    const float played = dt * GetFloat(set_->speedParameter, 1);
    // The fade follows `speed` but not the speed parameter, and takes the absolute value so that
    // it also completes when playing backwards.
    AdvanceFade(std::abs(dt));
    // A copy, because the loop overwrites the time and the fresh flag that the cues need.
    const Playback before = playing_.back();
    for (Playback& playback : playing_) {
        const AnimationClip& clip = set_->states[playback.state];
        if (clip.length > 0) playback.time = Wrapped(clip, playback.time + played / clip.length);
        playback.fresh = false;
    }

    // A track or a cue may swap the set.
    const AnimationSetPtr set = set_;
    const AnimationClip& clip = set->states[before.state];
    // Read before the tracks run, since a swapped set would replace playing_.
    const float time = playing_.back().time;
    ApplyTracks(clip, time);
    if (clip.length <= 0) return;
    // A loop passes its end unwrapped, such as 0.9 to 1.1, so that RaiseCues can see the crossing.
    RaiseCues(clip, before.time, clip.loops ? before.time + played / clip.length : time, before.fresh);
}

void Animator::TakeTransition() {
    const Playback& current = playing_.back();
    const AnimationClip& clip = set_->states[current.state];
    // The first due transition in list order wins, and at most one is taken in a frame.
    for (const AnimationTransition& way : set_->transitions) {
        using When = AnimationTransition::When;
        // The fresh test gives a state entered at its end one advance before it may leave.
        const bool due = way.when == When::ClipEnds    ? current.time >= 1 && !current.fresh
                         : way.when == When::Triggered ? GetBool(way.parameter)
                                                       : GetFloat(way.parameter) == way.value;
        if (!due) continue;
        // A trigger may start its own state over; a condition that lasts would do so in every frame.
        const bool leadsOn = way.when == When::Triggered || way.to != clip.name;
        if (way.from.empty() ? !leadsOn : way.from != clip.name) continue;

        // Cleared only by the transition that takes it, so an unanswered trigger waits for a later
        // state.
        if (way.when == When::Triggered) ResetTrigger(way.parameter);
        CrossFade(way.to, way.fade, 0);
        // CrossFade has changed playing_, so `current` must not be used after it.
        return;
    }
}

void Animator::AdvanceFade(float dt) {
    if (playing_.size() == 1) return;
    const float others = 1 - playing_.back().weight;
    const float remaining = others - fadeRate_ * dt;
    // Also catches `others` at 0, so the division below is never by zero.
    if (remaining <= 0) {
        playing_.erase(playing_.begin(), playing_.end() - 1);
        playing_.back().weight = 1;
        return;
    }
    // With `others` at 0.8, a rate of 4 and 0.05 seconds, 0.6 remains: older weights shrink by
    // 0.75 and the newest rises from 0.2 to 0.4.
    for (Playback& playback : playing_) playback.weight *= remaining / others;
    playing_.back().weight = 1 - remaining;
}

void Animator::ApplyTracks(const AnimationClip& clip, float time) {
    for (const AnimationClip::ObjectTrack& track : clip.objects) {
        SceneObject* target = track.target.empty() ? &Object() : Object().FindChild(track.target);
        if (!target) continue;
        // An empty list must be skipped, because At would return zero and, for scale, collapse the
        // object.
        if (!track.position.keys.empty()) target->SetLocalPosition(track.position.At(time));
        if (!track.angles.keys.empty()) target->SetLocalEulerAngles(track.angles.At(time));
        if (!track.scale.keys.empty()) target->SetLocalScale(track.scale.At(time));
    }
    // Runs after the tracks, so it can override what they set.
    if (clip.drive) clip.drive(Object(), time);
}

void Animator::RaiseCues(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const bool forward = to >= from;
    // The second lap tests the cues one turn further on: from 0.9 to 1.1, a cue at 0.05 is met at
    // 1.05.
    for (int lap = 0; lap < (clip.loops && (to > 1 || to < 0) ? 2 : 1); ++lap) {
        for (std::size_t i = 0; i < clip.cues.size(); ++i) {
            // Backwards the list is walked from its end, so cues are raised in the order they are
            // passed.
            const AnimationClip::Cue& cue = clip.cues[forward ? i : clip.cues.size() - 1 - i];
            const float time = cue.time + float(forward ? lap : -lap);
            // Leaves out the start and includes the end, so a cue on the border of two frames is
            // raised once.
            const bool passed = forward ? time > from && time <= to : time < from && time >= to;
            if (passed || (includeFrom && time == from)) cue.call(Object());
        }
    }
}

void Animator::BlendBones(const std::vector<Pose>& rest, std::vector<Pose>& bones) const {
    bones = rest;
    std::vector<Pose> sample;
    float total = 0;
    for (const Playback& playback : playing_) {
        if (playback.weight <= 0) continue;
        // Reset for each state, so bones that a clip does not set count as at rest. A `pose` must
        // keep the number of bones.
        sample = rest;
        if (const auto& pose = set_->states[playback.state].pose) pose(playback.time, sample);
        total += playback.weight;
        // A running average: weights 0.2, 0.3 and 0.5 give shares 1, 0.6 and 0.5, which leaves
        // each position with its own weight. The first share of 1 replaces the rest pose.
        const float share = playback.weight / total;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            bones[i] = {Lerp(bones[i].position, sample[i].position, share),
                        Lerp(bones[i].rotation, sample[i].rotation, share)};
        }
    }
}

}  // namespace kd
