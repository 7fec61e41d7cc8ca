#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// A smooth, hand-held wobble.
struct CameraNoise {
    float amplitude = 0;  // degrees
    float frequency = 1;  // about this many swings a second
};

/// A shot that a CameraDirector can take. It stands at its object's pose, unless it follows or looks at something.
class VirtualCamera final : public Component {
public:
    /// The highest enabled one is live; among equals, the one enabled last.
    int priority = 10;
    float fieldOfView = 50;
    Vec2 lensShift{0};
    Ref<SceneObject> follow;
    Vec3 followOffset{0};     // in the followed object's space
    float followDamping = 0;  // seconds
    Ref<SceneObject> lookAt;
    Vec3 lookAtOffset{0};
    CameraNoise noise;

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    /// Moves the object for this frame, and returns its pose with the noise.
    Pose Aim(float dt);

    bool placed_ = false;
};

/// Steers the Camera on its object to the live virtual camera, and eases from one shot to the next.
class CameraDirector final : public Component {
public:
    float blendSeconds = 1;

    VirtualCamera* Live() const { return live_.Get(); }
    bool IsBlending() const { return blend_ < 1; }

private:
    struct Shot {
        Pose pose;
        float fieldOfView = 0;
        Vec2 lensShift{0};
    };

    void OnLateFrame() override;

    Ref<VirtualCamera> live_;
    Shot from_;
    float blend_ = 1;
    bool hasShot_ = false;
};

}  // namespace kd
