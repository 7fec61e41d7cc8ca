/*
 * Plays tweens as functions of their elapsed time. TweenPlayer::Advance adds the frame's delta and
 * calls Seek, which turns the time into a loop cycle and a progress; Show passes the eased
 * progress to the apply function and to the steps. A sequence is a tween with steps, and it seeks
 * those itself while the player skips them. The player and the sequences own the states, whereas a
 * Tween handle holds a weak pointer and does nothing once the state is gone.
 */
#include "platform/scene/Tween.h"

#include "platform/scene/World.h"

namespace kd {

struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // The first four fields are filled by position through make_shared, so they must stay in front
    // and in this order.
    Ref<Component> owner;
    Lifetime target;
    float duration = 0;
    std::function<std::function<void(float)>()> begin;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onUpdate, onComplete;
    std::vector<Step> steps;

    // Empty until begin has run; afterwards it holds the captured start value for all loops and
    // rewinds.
    std::function<void(float)> apply;
    double elapsed = 0;
    int cycle = 0;
    bool paused = false, finished = false, killed = false, inSequence = false;

    bool IsAlive() const { return !killed && owner && !target.expired(); }
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    double Length() const { return loops == Tween::Forever ? INFINITY : delay + double(duration) * loops; }
    void Seek(double time);
    void Show(float progress);
    void Rewind();
    void RewindSteps();
    void AddStep(float start, std::shared_ptr<TweenState> step);
};

void TweenState::Seek(double time) {
    elapsed = time;
    if (time < delay || !IsAlive()) return;
    // Comes after the delay check, so the start value is read when the movement begins, not when
    // the tween is made.
    if (begin && !apply) apply = begin();

    // A zero duration counts as the end at once, which also keeps the division below from dividing
    // by zero.
    const bool atEnd = time + 1e-6 >= Length() || duration <= 0;
    // With delay 1, duration 2 and 3 loops, time 4 gives 1.5 cycles: cycle 1, progress 0.5. At
    // time 7 it is 3 cycles, read as cycle 2 with progress 1, so the end shows a full last cycle
    // and not the start of a fourth.
    const double cycles = atEnd ? std::max(loops, 1) : (time - delay) / duration;
    const int now = atEnd ? int(cycles) - 1 : int(cycles);
    // When a restarting sequence enters a new cycle, its steps are first played to the end, so
    // that callbacks between the last frame and the wrap still run, and then rewound to play
    // again.
    if (now != std::exchange(cycle, now) && loopType == LoopType::Restart && !steps.empty()) {
        Show(1);
        RewindSteps();
    }
    const auto progress = float(cycles - now);
    // Odd yoyo cycles run backwards: progress 0.25 becomes 0.75. Two yoyo loops therefore end on
    // the start value.
    Show(Eased(ease, loopType == LoopType::Yoyo && now % 2 == 1 ? 1 - progress : progress));

    if (onUpdate) onUpdate();
    // Set before the callback, so the tween already counts as inactive there, and a repeated seek
    // to the end does not complete it twice. A kill from onUpdate suppresses the completion.
    const bool wasFinished = std::exchange(finished, atEnd);
    if (atEnd && !wasFinished && !killed && onComplete) onComplete();
}

void TweenState::Show(float progress) {
    if (apply) apply(progress);
    const float time = progress * duration;
    // Goes backwards so that, where several steps change the same property, the earliest one
    // writes its start value last.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (time < step->start) step->tween->Rewind();
    }
    for (const auto& [start, step] : steps) {
        // A finished step is left alone once the time is past its length, or it would overwrite
        // what later steps set. When a yoyo brings the time back inside it, it is sought again.
        const bool rests = step->finished && time - start >= step->Length();
        if (time >= start && !rests && !killed) step->Seek(progress >= 1 ? step->Length() : time - start);
    }
}

void TweenState::RewindSteps() {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
}

void TweenState::Rewind() {
    RewindSteps();
    // Applies the start value only if the step has moved since its last rewind, and only while the
    // target that the function refers to is alive.
    if (apply && (elapsed > 0 || finished) && IsAlive()) apply(0);
    elapsed = 0;
    finished = false;
}

void TweenState::AddStep(float start, std::shared_ptr<TweenState> step) {
    if (!step) return;
    if (step->loops == Tween::Forever)
        throw Fault("A sequence cannot hold an endless tween; loop the sequence instead");
    step->inSequence = true;
    // The length is taken now. A delay or loop count set on the step afterwards does not lengthen
    // the sequence.
    duration = std::max(duration, start + float(step->Length()));
    steps.push_back({start, std::move(step)});
}

Tween TweenPlayer::Add(std::shared_ptr<TweenState> state) {
    return Tween(tweens_.emplace_back(std::move(state)));
}

void TweenPlayer::Advance() {
    // Callbacks may add tweens, so the loop uses an index and a fixed count; the new ones first
    // move in the next Advance.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        const float dt = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (tween.inSequence || tween.paused || tween.finished || dt == 0) continue;
        try {
            tween.Seek(tween.elapsed + dt);
        } catch (...) {
            // A throwing tween is ended alone, and the others still advance this frame.
            tween.killed = true;
            ReportFault();
        }
    }
    // Steps leave the player here and live on through their sequence.
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || tween->finished || !tween->IsAlive(); });
}

void TweenPlayer::KillAll(const Component& owner) {
    // Only marks them, so it can be called from a tween's callback without disturbing the loop in
    // Advance.
    for (const auto& tween : tweens_) tween->killed |= tween->owner == &owner;
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::Unscaled() {
    if (const auto state = state_.lock()) state->unscaled = true;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Append(const Tween& step) {
    if (const auto state = state_.lock()) state->AddStep(state->duration, step.state_.lock());
    return *this;
}

Tween& Tween::Join(const Tween& step) {
    if (const auto state = state_.lock()) {
        // After appending 2 and then 1 second, the last step starts at 2; joining 4 seconds starts
        // there too and stretches the duration from 3 to 6.
        state->AddStep(state->steps.empty() ? 0 : state->steps.back().start, step.state_.lock());
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (const auto state = state_.lock()) {
        state->AddStep(state->duration, std::make_shared<TweenState>(state->owner, state->target, seconds));
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // A step of zero length is at its end as soon as the sequence reaches it, so its completion
    // serves as the callback.
    if (const auto state = AppendInterval(0).state_.lock()) state->steps.back().tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive() && !state->finished;
}

void Tween::Play() {
    if (const auto state = state_.lock()) state->paused = false;
}

void Tween::Pause() {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Kill() {
    if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete() {
    if (!IsActive()) return;
    const auto state = state_.lock();
    // An endless tween has no finite end to seek to, so it completes as a single loop.
    state->loops = std::max(state->loops, 1);
    state->Seek(state->Length());
}

namespace tween {

Tween Custom(Component& owner, Lifetime target, float seconds, std::function<std::function<void(float)>()> begin) {
    return World::Current().tweens.Add(
        std::make_shared<TweenState>(owner, std::move(target), seconds, std::move(begin)));
}

Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Custom(owner, owner.Life(), seconds, [=] { return [=](float t) { apply(Mix(from, to, t)); }; });
}

Tween Move(Component& owner, SceneObject& target, Vec3 position, float seconds) {
    return Property(owner, target, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween LocalMove(Component& owner, SceneObject& target, Vec3 position, float seconds) {
    return Property(owner, target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Scale(Component& owner, SceneObject& target, Vec3 scale, float seconds) {
    return Property(owner, target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween LocalRotate(Component& owner, SceneObject& target, Vec3 angles, float seconds) {
    const auto signedAngles = [](const SceneObject& object) {
        // A present angle of 350 is read as -10, so a tween to 0 turns 10 degrees and not 350.
        const Vec3 now = object.LocalEulerAngles();
        return Vec3(DeltaAngle(0, now.x), DeltaAngle(0, now.y), DeltaAngle(0, now.z));
    };
    return Property(owner, target, signedAngles, &SceneObject::SetLocalEulerAngles, angles, seconds);
}

Tween PunchScale(Component& owner, SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const float swings = std::max(2.0f, std::floor(float(vibrato) * seconds));
    const auto begin = [&target, punch, swings, elasticity] {
        return [&target, punch, swings, elasticity, rest = target.LocalScale()](float t) {
            // Each swing is half a sine wave under a falling envelope. The divisor brings the
            // first peak to exactly 1: with 2 swings it lies at t = 0.25, where 0.75 / 0.75 = 1.
            const float swing = std::sin(t * swings * Pi) * (1 - t) / (1 - 0.5f / swings);
            target.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    // The formula already shapes the motion; the default easing would crowd the swings towards the
    // start.
    return Custom(owner, target.Life(), seconds, begin).SetEase(Ease::Linear);
}

Tween Sequence(Component& owner) {
    // Starts with no length, which grows as steps are added.
    return Custom(owner, owner.Life(), 0, nullptr).SetEase(Ease::Linear);
}

void KillAll(const Component& owner) {
    World::Current().tweens.KillAll(owner);
}

}  // namespace tween
}  // namespace kd
