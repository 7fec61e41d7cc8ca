#pragma once

#include <future>

#include "platform/scene/Component.h"

namespace kd {

/// Runs work on the main loop that any thread hands in.
class MainThreadDispatcher : public Component {
public:
    /// A Fault when no scene holds one.
    static MainThreadDispatcher& Instance();
    static bool Exists() { return bool(instance_); }

    static void Enqueue(Routine routine);
    static void Enqueue(std::function<void()> action);
    /// Gives true once the action has run, or what it threw.
    static std::future<bool> EnqueueAsync(std::function<void()> action);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { instance_ = nullptr; }

    static inline Ref<MainThreadDispatcher> instance_;
};

}  // namespace kd
