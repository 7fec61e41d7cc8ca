#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace kd {

struct RoutineState {
    enum class Wait { Frame, PhysicsStep, EndOfFrame, ScaledTime, RealTime };

    Ref<Component> owner;
    Wait wait = Wait::Frame;
    double until = 0;
    std::int64_t sinceFrame = 0;
    bool stopped = false;

    std::optional<Routine> routine;
    std::coroutine_handle<> innermost;

    // A delayed call has these in place of a routine.
    std::function<void()> call;
    float period = 0;

    bool IsRunning() const { return !stopped && owner; }
    void WaitFor(Wait what, double time = 0);
};

/// Resumes routines and makes delayed calls, in the order in which they were started.
class Scheduler {
public:
    enum class Moment { AfterFrameCalls, AfterPhysicsStep, EndOfFrame };

    Task Start(Component& owner, Routine routine);
    Task CallLater(Component& owner, std::function<void()> call, float seconds, float period);
    void Resume(Moment moment);

    void StopRoutines(const Component& owner);
    void StopRoutinesOfInactiveObjects();
    void CancelCalls(const Component& owner);
    /// Frees what has ended. Never while a routine is on the stack.
    void Prune();

private:
    static bool IsDue(const RoutineState& state, Moment moment);
    static void Step(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace kd
