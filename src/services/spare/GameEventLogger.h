#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Shows how the live analytics are used, by sending sample events when it starts.
class GameEventLogger : public Component {
public:
    static void LogGameStartEvent();
    void SimulateLevelCompletion(int level) const;

private:
    void OnCreate() override { sceneLoadedAt_ = Time::Now(); }
    void OnStart() override;

    double sceneLoadedAt_ = 0;
};

}  // namespace kd
