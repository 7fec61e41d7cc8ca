/*
 * Starts one small routine per request, which waits for the chosen moment and then calls the
 * action once.
 */
#include "foundation/CoroutineRunner.h"

namespace kd {
namespace {

// Both parameters are taken by value so that the routine owns them during the wait; references
// would dangle once the caller had returned.
template <class Wait>
Routine After(Wait wait, CoroutineRunner::Action action) {
    co_await wait;
    action();
}

}  // namespace

void CoroutineRunner::WaitForUpdateAndExecute(Action action) {
    Run(After(NextFrame(), std::move(action)));
}

void CoroutineRunner::WaitForFixedUpdateAndExecute(Action action) {
    Run(After(NextPhysicsStep(), std::move(action)));
}

void CoroutineRunner::WaitTillFrameEndAndExecute(Action action) {
    Run(After(EndOfFrame(), std::move(action)));
}

void CoroutineRunner::WaitForRealTimeDelayAndExecute(Action action, float delay) {
    Run(After(RealSeconds(delay), std::move(action)));
}

}  // namespace kd
