#pragma once

#include "platform/render/TrailRenderer.h"

namespace kd {

class MotorController;
class WheelCollider;

/// The trail of the older bike's braked rear tyre.
class TrailSkidMarks : public Component {
public:
    Ref<TrailRenderer> rearTrailRenderer;

    void EmitTrailRenderer(bool emit) { rearTrailRenderer->emitting = emit; }
};

/// Keeps a decal under the older bike's rear tyre, or under the front one while that is braked hard.
class TyreSkidMarks : public Component {
public:
    Ref<MotorController> linkToBike;
    Ref<SceneObject> skidMarkDecal;
    /// Where the decal last met the ground.
    Vec3 wheelpoint{0};

private:
    void OnPhysicsStep() override;

    void Follow(const WheelCollider& wheel, float width);
};

}  // namespace kd
