#pragma once

#include "platform/scene/Component.h"

namespace kd {

class WorldSprite;

/// The trigger volume on a waypoint, from fence to fence. It tells a computer driver that it has reached its target,
/// and is where a crashed bike is put back. It faces the circuit's forward direction, whichever way the race runs.
class AIBikeTargetPoint : public Component {
public:
    Ref<SceneObject> leftPoint;
    Ref<SceneObject> centerPoint;
    Ref<SceneObject> rightPoint;
    Ref<SceneObject> leftPointCameraView;
    Ref<SceneObject> rightPointCameraView;
    Ref<WorldSprite> arrowPointer;
    // Where a track's builder puts the side markers and the camera spots.
    float childDistance = 5;
    float cornerDistance = 30;
    Vec3 cornerOffset{0, 5, 0};

    SceneObject* GetRandomCameraView() const;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kd
