#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace kd {

class Collider;

/// A tyre's grip by its slip: it rises to the extremum, falls to the asymptote and stays there.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    float Evaluate(float slip) const;
};

struct SuspensionSpring {
    float spring = 35000;  // N/m
    float damper = 4500;   // N s/m
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

/// A sprung wheel of the RigidBody above it: one ray for the suspension, and a tyre that grips where the ray lands.
/// At rest the wheel's centre is at its object, in the middle of its travel. It rides on scenery only.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float mass = 20;
    float suspensionDistance = 0.3f;
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    /// The force at a curve value of 1, as a multiple of the weight that the wheel carries at rest.
    float forwardGrip = 3;
    float sidewaysGrip = 4.5f;
    /// The share of `brakeTorque` that reaches the wheel.
    float brakeScale = 1;

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    float Rpm() const { return spin_ * 60 / (2 * Pi); }
    /// Sets the wheel rolling at this speed, in m/s.
    void SetRollingSpeed(float speed) { spin_ = speed / radius; }
    bool IsGrounded() const { return hit_.has_value(); }
    /// As of the last step.
    const std::optional<WheelHit>& GroundHit() const { return hit_; }

private:
    friend class WheelSolver;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<WheelHit> hit_;
    float spin_ = 0;  // radians a second
};

}  // namespace kd
