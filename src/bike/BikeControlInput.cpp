/*
 * Reads the player's input once a frame and fills in the steering and throttle that BikeInputBase
 * holds; computer riders are skipped. The tap, swipe and tilt modes choose a steering source and
 * then share one throttle rule, while the keyboard path sets everything itself.
 */
#include "bike/BikeControlInput.h"

#include "bike/BikeControl.h"
#include "foundation/data/GameplayData.h"
#include "platform/input/Input.h"

namespace kd {
namespace {

// How far the steering may move in a frame.
constexpr float TouchSteerStep = 0.1f;
constexpr float QuickSteerStep = 0.25f;

constexpr float TiltGain = 1.9f;
constexpr float TiltLimit = 1.2f;
constexpr float HardTurnAutoThrottle = 0.45f;

/// Where there are keys, they stand in for the tilt.
float TiltSteering(const Input& input) {
    const float keys = input.Axis("Horizontal");
    // A tilt reading of 0.5 steers 0.95, and 0.8 gives 1.52, which the caller's limit cuts to 1.2.
    return keys != 0 ? keys : TiltGain * input.Acceleration().x;
}

}  // namespace

void BikeControlInput::OnFrame() {
    if (bikeController->isAIPlayer) return;
    const Input& input = Shared<Input>();
    switch (bikeController->controlMode) {
        case ControlMode::tap: EaseSteering(steerAmount, TouchSteerStep); break;
        case ControlMode::swipe: EaseSteering(input.Axis("Horizontal"), TouchSteerStep); break;
        case ControlMode::tilt: EaseSteering(TiltSteering(input), QuickSteerStep, TiltLimit); break;
        case ControlMode::pc_keyboard: return ReadKeyboard();
    }
    HandleMobileAcceleration();
}

// Works in two stages: smoothing over time towards the wanted value, then a cap on the change per
// call. With increamentor at 1 and a step of 0.1, steer needs ten calls to go from 0 to 1.
void BikeControlInput::EaseSteering(float wanted, float maxStep, float limit) {
    const float rate = bikeController->SteerSensitivity * bikeController->SteerSensitivityMultiplier;
    increamentor = Lerp(increamentor, wanted, Time::Delta() * rate);
    steer = MoveTowards(steer, Clamp(increamentor, -limit, limit), maxStep);
}

void BikeControlInput::ReadKeyboard() {
    // Cleared first, so that a crash, or a hard turn in the case of the throttle, keeps nothing
    // from the last frame.
    accel = accelBack = 0;
    shift = brake = false;
    if (bikeController->crash) {
        steer = 0;
        return;
    }
    const Input& input = Shared<Input>();
    EaseSteering(input.Axis("Horizontal"), QuickSteerStep);
    if (!shouldReduceSpeedOnTurn()) accel = input.Axis("Vertical");
    // The drive step backs up only on a reverse request.
    accelBack = std::min(accel, 0.0f);
    brake = input.Button("Jump");
    shift = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
}

void BikeControlInput::HandleMobileAcceleration() {
    if (bikeController->gameplayData.ControlSetting->AccelerationType == AccelerationTypes::MANUAL_RACE) {
        ApplyManualThrottle();
    } else if (accelBack == -1) {
        // Only a full reverse request counts here, and it wins over the hard-turn throttle.
        accel = -1;
    } else if (shouldReduceSpeedOnTurn()) {
        accel = HardTurnAutoThrottle;
    } else {
        accel = accelFwd = 1;
    }
}

}  // namespace kd
