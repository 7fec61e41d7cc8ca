#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Slides a decoration along the world's z axis.
class ObjectMove : public Component {
public:
    float timeToReachTarget = 0.05f;  // metres a second
    int activeWaypointIndex = 1;

private:
    void OnFrame() override {
        Object().SetPosition(Object().Position() + WorldForward * (timeToReachTarget * Time::Delta()));
    }
};

}  // namespace kd
