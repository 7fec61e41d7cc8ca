#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Keeps its parent, which carries the mini-map's camera, over the player's bike and turned the way that it rides.
class MapCameraFollow : public Component {
public:
    Ref<SceneObject> thisTransform;
    Ref<SceneObject> targetPlayer;
    float offsetX = 0;
    float offsetY = 0;  // the height itself, whatever the bike's
    float offsetZ = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kd
