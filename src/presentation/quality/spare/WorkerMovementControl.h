#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Sends a moving decoration back to its start when it meets anything.
class WorkerMovementControl : public Component {
public:
    Ref<SceneObject> startPosition;

private:
    void OnTriggerEnter(Collider& /*other*/) override { Object().SetPosition(startPosition->Position()); }
};

}  // namespace kd
