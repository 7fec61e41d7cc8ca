#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kd {

// What a routine can wait for with co_await, besides another Routine.
struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};
struct Seconds {
    explicit Seconds(float value) : seconds(value) {}
    float seconds;
};
/// Unaffected by the time scale.
struct RealSeconds {
    explicit RealSeconds(float value) : seconds(value) {}
    float seconds;
};

struct RoutineState;

/// Work that waits across frames; started by Component::Run. Take arguments by value, since they outlive the call,
/// and never make one from a capturing lambda. To wait for a condition: while (!ready) co_await NextFrame();
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept {
                const auto next = self.promise().caller;
                return next ? next : std::noop_coroutine();
            }
        };
        struct CallNested : std::suspend_always {
            Handle nested;
            std::coroutine_handle<> await_suspend(Handle self) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextPhysicsStep);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        CallNested await_transform(Routine&& nested) { return {{}, nested.handle_}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A handle to a running routine or a pending delayed call. Dropping it changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace kd
