/*
 * Collects work from other threads in one locked queue and starts it from the main loop. Both
 * action overloads end up as routines in that queue, which OnFrame empties.
 */
#include "foundation/spare/MainThreadDispatcher.h"

#include <mutex>
#include <queue>

namespace kd {
namespace {

// Recursive, since an action that runs under the lock may hand in another.
std::recursive_mutex queueLock;
std::queue<Routine> executionQueue;

// The action is taken by value so that it lives in the coroutine's own frame after the caller has
// returned.
Routine ActionWrapper(std::function<void()> action) {
    action();
    co_await NextFrame();
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance_) throw Fault("No MainThreadDispatcher object exists in the scene; add one to a start-up scene");
    return *instance_;
}

void MainThreadDispatcher::OnCreate() {
    if (instance_) return;
    instance_ = this;
    Object().SurviveSceneLoads();
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::scoped_lock lock(queueLock);
    executionQueue.push(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // std::function needs a copyable target and a packaged_task can only be moved, so the lambda
    // holds it through a shared pointer.
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(queueLock);
    // Testing the queue anew on each pass also picks up work that was handed in during the loop.
    while (!executionQueue.empty()) {
        Routine next = std::move(executionQueue.front());
        executionQueue.pop();
        Run(std::move(next));
    }
}

}  // namespace kd
