#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Keeps a short shot alive: from the moment that it is enabled, the camera glides a little way and comes to rest,
/// with its eye on one point.
class CameraDolly : public Component {
public:
    Vec3 travel{1.5f, 0, 2};  // in the camera's own space, metres
    float seconds = 3;
    /// How far ahead of the camera that point is.
    float focusDistance = 30;

    /// Goes back to the beginning of the move.
    void Restart() { elapsed_ = 0; }

private:
    void OnCreate() override { start_ = {Object().LocalPosition(), Object().LocalRotation()}; }
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    Pose start_;
    float elapsed_ = 0;
};

}  // namespace kd
