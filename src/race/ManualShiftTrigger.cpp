/*
 * Searches from the entering collider's root, so any part of a bike triggers its ApplyManualShift.
 */
#include "race/ManualShiftTrigger.h"

#include "bike/BikeControl.h"
#include "platform/physics/Collider.h"

namespace kd {

void ManualShiftTrigger::OnTriggerEnter(Collider& other) {
    if (auto* bike = other.Object().Root().Find<BikeControl>()) bike->ApplyManualShift();
}

}  // namespace kd
