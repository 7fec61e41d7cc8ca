/*
 * Finds the bike at start and turns the held controls into a throttle.
 */
#include "bike/BikeInputBase.h"

#include "bike/BikeControl.h"

namespace kd {

void BikeInputBase::OnStart() {
    bikeController = Object().Get<BikeControl>();
}

bool BikeInputBase::shouldReduceSpeedOnTurn() const {
    return std::abs(steer) > 0.9f && bikeController->speed > bikeController->MaxSpeedOnTurn;
}

void BikeInputBase::ApplyManualThrottle() {
    if (accelFwd == 0) {
        accel = accelBack;
    } else {
        // From full throttle, twenty calls in a hard turn bring it to 0.
        accel = shouldReduceSpeedOnTurn() ? MoveTowards(accel, 0, 0.05f) : accelFwd;
    }
}

}  // namespace kd
