#pragma once

#include "bike/RaceInterfaces.h"
#include "platform/scene/Component.h"

namespace kd {

/// The finish line's celebration, set off by the player's bike.
class FinishCollider : public Component, public IGameobjectStatus {
public:
    Ref<SceneObject> fireWorks;

    void ActivateObjects() override { fireWorks->SetActive(true); }
};

}  // namespace kd
