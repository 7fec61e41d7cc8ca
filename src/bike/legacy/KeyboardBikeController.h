/*
 * Overwrites six fields of the shared input each frame, so a value that anything else writes there
 * lasts only until the next one.
 */
#pragma once

#include "bike/legacy/BikeInput.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace kd {

/// Rides an older bike by the keys.
class KeyboardBikeController : public Component {
public:
    // Must be set before the first frame, as it is used unchecked.
    std::shared_ptr<BikeInput> Bike_Input;

private:
    void OnFrame() override {
        const Input& keys = Shared<Input>();
        Bike_Input->Acceleration = keys.Axis("Vertical");
        Bike_Input->Steer = keys.Axis("Horizontal");
        Bike_Input->BrakeBack = keys.IsHeld(Key::Space);
        Bike_Input->BrakeForward = keys.IsHeld(Key::X);
        Bike_Input->Reverse = keys.IsHeld(Key::Z);
        // Q wins when both keys are held.
        Bike_Input->HorizontalMassShift = keys.IsHeld(Key::Q) ? -1 : keys.IsHeld(Key::E) ? 1 : 0;
    }
};

}  // namespace kd
