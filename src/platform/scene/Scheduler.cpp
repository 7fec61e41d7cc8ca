/*
 * Runs coroutine routines and delayed calls from one list of shared states. Awaiting a wait value
 * records in the state what is awaited and suspends the routine; Resume later walks the list and
 * steps what is due at that moment. Nested routines share the state of the outermost one, and its
 * innermost handle tells where to go on. Stopping sets a flag, and Prune does the removal.
 */
#include "platform/scene/Scheduler.h"

namespace kd {
namespace {

// Frame times are floats, so sixty sixtieths of a second may fall just short of one.
constexpr double TimeSlack = 1e-5;

}  // namespace

using Wait = RoutineState::Wait;

void RoutineState::WaitFor(Wait what, double time) {
    wait = what;
    until = time;
    // IsDue compares this with the current frame, so a wait for a frame or a time lasts at least
    // until the next frame, even with zero seconds.
    sinceFrame = Time::FrameCount();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->WaitFor(Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextPhysicsStep) {
    state->WaitFor(Wait::PhysicsStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->WaitFor(Wait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    state->WaitFor(Wait::ScaledTime, Time::Now() + wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    state->WaitFor(Wait::RealTime, Time::RealNow() + wait.seconds);
    return {};
}

std::coroutine_handle<> Routine::promise_type::CallNested::await_suspend(Handle self) const {
    // With the shared state, a wait inside the nested routine holds up the whole chain. Returning
    // its handle transfers control straight into it.
    nested.promise().state = self.promise().state;
    nested.promise().caller = self;
    nested.promise().state->innermost = nested;
    return nested;
}

void Routine::promise_type::CallNested::await_resume() const {
    const promise_type& finished = nested.promise();
    // The caller must be innermost again before the rethrow, since it may catch the exception and
    // wait once more.
    finished.state->innermost = finished.caller;
    if (finished.exception) std::rethrow_exception(finished.exception);
}

bool Task::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Task::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

Task Scheduler::Start(Component& owner, Routine routine) {
    // The local shared pointer keeps the state valid if the first Step starts further routines and
    // states_ reallocates.
    const auto state = states_.emplace_back(std::make_shared<RoutineState>(owner));
    routine.handle_.promise().state = state.get();
    state->innermost = routine.handle_;
    state->routine = std::move(routine);
    // Runs the routine up to its first wait before Start returns, so the promise needs its state
    // by now.
    Step(*state);
    return Task(state);
}

Task Scheduler::CallLater(Component& owner, std::function<void()> call, float seconds, float period) {
    const auto state = states_.emplace_back(std::make_shared<RoutineState>(owner));
    state->call = std::move(call);
    state->period = period;
    state->WaitFor(Wait::ScaledTime, Time::Now() + seconds);
    return Task(state);
}

void Scheduler::Resume(Moment moment) {
    // By index: a routine may start others, and those wait for the next pass.
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        RoutineState& state = *states_[i];
        if (IsDue(state, moment) && state.IsRunning()) Step(state);
    }
}

bool Scheduler::IsDue(const RoutineState& state, Moment moment) {
    if (state.wait == Wait::PhysicsStep) return moment == Moment::AfterPhysicsStep;
    if (state.wait == Wait::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::AfterFrameCalls || state.sinceFrame == Time::FrameCount()) return false;
    // The slack lets a wait until 1 pass at 0.999995. A plain frame wait has 0 here, so the frame
    // check above is what delays it.
    return (state.wait == Wait::RealTime ? Time::RealNow() : Time::Now()) + TimeSlack >= state.until;
}

void Scheduler::Step(RoutineState& state) {
    if (!state.routine) {
        // Set before the call, so that a Stop made inside it is not overwritten. The next time
        // counts from the planned one: due at 2.0 with period 0.5 but run at 2.01, it is next due
        // at 2.5, without drift.
        state.stopped = state.period <= 0;
        state.WaitFor(Wait::ScaledTime, state.until + state.period);
        return Guarded(state.call);
    }
    state.innermost.resume();
    const Routine::Handle outermost = state.routine->handle_;
    // Resuming the innermost routine may have ended just a nested one; the state ends with the
    // outermost.
    if (!outermost.done()) return;
    state.stopped = true;
    if (const auto exception = outermost.promise().exception) Guarded([&] { std::rethrow_exception(exception); });
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& state : states_) state->stopped |= state->routine && state->owner == &owner;
}

void Scheduler::StopRoutinesOfInactiveObjects() {
    for (const auto& state : states_) {
        // Delayed calls have no routine and so keep running while their object is inactive.
        state->stopped |= state->routine && state->owner && !state->owner->Object().IsActive();
    }
}

void Scheduler::CancelCalls(const Component& owner) {
    for (const auto& state : states_) state->stopped |= !state->routine && state->owner == &owner;
}

void Scheduler::Prune() {
    std::erase_if(states_, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace kd
