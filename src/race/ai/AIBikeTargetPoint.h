#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace kd {

class BoxCollider;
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
    // For whoever lays a track out by hand; a race reads none of these.
    Ref<BoxCollider> boxCollider;
    MaterialPtr red_material;
    MaterialPtr green_material;
    float sin_value = 0;
    float position_adjustor = 2;
    int nextTargetIndex = 0;

    SceneObject* GetRandomCameraView() const;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kd
