#pragma once

#include "foundation/Singleton.h"

namespace kd {

/// Runs an action later, whatever scene loads happen meanwhile. The action may outlive its caller: capture a Ref.
class CoroutineRunner : public Singleton<CoroutineRunner> {
public:
    using Action = std::function<void()>;

    void WaitForUpdateAndExecute(Action action);
    void WaitForFixedUpdateAndExecute(Action action);
    void WaitTillFrameEndAndExecute(Action action);
    void WaitForRealTimeDelayAndExecute(Action action, float delay);
};

}  // namespace kd
