/*
 * Turns tyre slip into grip, and keeps a wheel in the physics simulation while it is enabled.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/PhysicsWorld.h"

namespace kd {

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    if (slip < extremumSlip) {
        // With the defaults, slip 0.2 gives t = 0.5 and 0.75 of the peak.
        const float t = slip / extremumSlip;
        return stiffness * extremumValue * t * (2 - t);
    }
    return stiffness * Lerp(extremumValue, asymptoteValue, glm::smoothstep(extremumSlip, asymptoteSlip, slip));
}

void WheelCollider::OnEnable() {
    Shared<Physics>().Simulation().Add(*this);
}

void WheelCollider::OnDisable() {
    hit_.reset();
    Shared<Physics>().Simulation().Remove(*this);
}

}  // namespace kd
