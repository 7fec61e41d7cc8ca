#pragma once

#include "platform/scene/Component.h"

namespace kd {

class BikeControl;

/// The controls of one bike as its rider holds them. The drive step reads them, and writes back to a few.
class BikeInputBase : public Component {
public:
    bool brake = false;
    /// Set for good when the bike is told to stop.
    bool manualBrake = false;
    /// The boost control is held.
    bool shift = false;
    /// A boost was granted by a pad or by the gearbox.
    bool manualShift = false;
    float steer = 0;  // eased; -1..1, and up to 1.2 by tilt
    float accelFwd = 0;
    float accelBack = 0;  // negative while reverse is asked for
    float steerAmount = 0;
    float accel = 0;  // the throttle in use, -1..1
    float MotorRPMAdjustor = 1;
    float BaseMotorRPMAdjustor = 0.1f;
    Ref<BikeControl> bikeController;

    /// True in a hard turn: full steer at speed.
    bool shouldReduceSpeedOnTurn() const;
    bool IsAccelerating() const { return accel != 0; }
    float GetAcceleration() const { return accel; }

protected:
    void OnStart() override;
    /// The throttle follows the controls, and is eased off through a hard turn.
    void ApplyManualThrottle();
};

}  // namespace kd
