/*
 * Reports its own object's name to the driver found under the root of whatever enters. The driver
 * ignores names it is not expecting.
 */
#include "race/ai/AIBikeTargetPoint.h"

#include "platform/physics/Collider.h"
#include "race/ai/BikeAIDriver.h"

namespace kd {

SceneObject* AIBikeTargetPoint::GetRandomCameraView() const {
    return (Chance().Range(0, 2) == 0 ? leftPointCameraView : rightPointCameraView).Get();
}

void AIBikeTargetPoint::OnTriggerEnter(Collider& other) {
    if (auto* driver = other.Object().Root().Find<BikeAIDriver>()) driver->UpdateAITargets(Object().name);
}

}  // namespace kd
