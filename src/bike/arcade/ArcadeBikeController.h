#pragma once

#include <array>

#include "platform/core/Curve.h"
#include "platform/physics/Physics.h"

namespace kd {

class AudioSource;
class RigidBody;

/// A bike that is a rolling ball with a body riding on it. The ball does the moving and the body the steering.
/// Neither's object may lie within the other's.
class ArcadeBikeController : public Component {
public:
    enum class MovementMode { Velocity = 0, AngularVelocity = 1 };
    enum class GroundProbe { Ray = 0, SphereCast = 1 };

    MovementMode movementMode = MovementMode::Velocity;
    GroundProbe GroundCheck = GroundProbe::Ray;
    LayerMask drivableSurface{Layer::Default};
    float MaxSpeed = 30;  // m/s
    float accelaration = 5;
    float turn = 5;
    /// The ball, with a SphereCollider.
    Ref<RigidBody> rb;
    Ref<RigidBody> carBody;

    /// By a hundredth of the sideways speed.
    Curve frictionCurve{{{0, 1}, {1, 0.3f}}};
    // By the share of `MaxSpeed`.
    Curve turnCurve{{{0, 0.5f}, {1, 1}}};
    Curve leanCurve{{{0, 0}, {1, 1}}};
    /// The ball's.
    std::shared_ptr<PhysicMaterial> frictionMaterial = std::make_shared<PhysicMaterial>();

    Ref<SceneObject> BodyMesh;
    Ref<SceneObject> Handle;
    std::array<Ref<SceneObject>, 2> Wheels;
    float BodyTilt = 30;
    // Both optional.
    Ref<AudioSource> engineSound, SkidSound;
    float minPitch = 1;
    float MaxPitch = 3;
    float skidWidth = 0.2f;

    /// In the body's own axes.
    Vec3 carVelocity{0};
    float horizontalInput = 0;
    float verticalInput = 0;

    bool IsGrounded() const { return Ground().has_value(); }
    bool IsSkidding() const;
    float ForwardShare() const { return carVelocity.z / MaxSpeed; }
    /// Draws the ground check's reach and the body's collider.
    void DrawGizmos() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float Radius() const;
    std::optional<RaycastHit> Ground() const;
    void MoveVisuals();
    void UpdateSounds();
    void Steer();
    void Roll();
    void AlignWith(Vec3 up, float share);

    /// Of the body, from the ball.
    Vec3 bodyOffset_{0};
};

}  // namespace kd
