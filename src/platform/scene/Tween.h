#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutExpo,
    InOutExpo,
    InCirc,
    InBack,
    OutBack,
    OutBounce,
    InOutBounce
};
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

struct TweenState;

/// A handle to a change over time. It starts moving in the frame's next tween update, from the value that it then
/// finds, and ends with its owner or its target. Dropping the handle changes nothing; a stale one ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, so also while the game is paused.
    Tween& Unscaled();
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // For a sequence only. The tweens that it is given are played by it from then on.
    Tween& Append(const Tween& step);
    /// Alongside the step that was appended last.
    Tween& Join(const Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    bool IsActive() const;
    void Play();
    void Pause();
    /// Ends it where it stands, without its completion callback.
    void Kill();
    /// Jumps to the end, with its completion callback.
    void Complete();

private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

/// The general form. `begin` runs when the tween starts, and gives the function that applies the eased progress.
Tween Custom(Component& owner, Lifetime target, float seconds, std::function<std::function<void(float)>()> begin);

inline Color Mix(Color from, Color to, float t) {
    return Lerp(from, to, t);
}
template <class T>
T Mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Moves a value of `target` (a number, a vector or a colour) to `end`. `get` and `set` are its accessors.
template <class Target, class Get, class Set, class T>
Tween Property(Component& owner, Target& target, Get get, Set set, T end, float seconds) {
    return Custom(owner, target.Life(), seconds, [&target, get, set, end] {
        const T start = std::invoke(get, target);
        return [&target, set, start, end](float t) { std::invoke(set, target, Mix(start, end, t)); };
    });
}

Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Move(Component& owner, SceneObject& target, Vec3 position, float seconds);
Tween LocalMove(Component& owner, SceneObject& target, Vec3 position, float seconds);
Tween Scale(Component& owner, SceneObject& target, Vec3 scale, float seconds);
/// Runs through the angles as numbers, from the present ones read in -180..180, so it can turn more than a circle.
Tween LocalRotate(Component& owner, SceneObject& target, Vec3 angles, float seconds);
/// Swells by `punch` and settles back. `vibrato` is swings a second; `elasticity` (0..1) how far it swings under.
Tween PunchScale(Component& owner, SceneObject& target, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);
Tween Sequence(Component& owner);

/// Kills every tween of this owner.
void KillAll(const Component& owner);

}  // namespace tween
}  // namespace kd
