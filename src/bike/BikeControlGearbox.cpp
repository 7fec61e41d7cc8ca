/*
 * Picks gears from speed and throttle, and settles the torque with a meter that limits the boost.
 * Automatic choices go through the same ShiftUp and ShiftDown as direct calls, and both share one
 * delay that rejects a shift made too early. Gear 0 and NeutralGear together give two states below
 * first gear. UpdateBoostMeter treats a held boost control and a granted boost alike.
 */
#include "bike/BikeControl.h"
#include "presentation/audio/BikeSoundHandler.h"
#include "presentation/audio/GameplayAudioManager.h"

// The gearbox and the boost.

namespace kd {
namespace {

constexpr int TopGear = BikeSetting::GearCount - 1;
/// Shifting into this gear sometimes gives the player a free boost.
constexpr int LuckyGear = 4;
// Seconds before the next shift.
constexpr float UpShiftDelay = 1;
constexpr float DownShiftDelay = 0.1f;

constexpr float GrantedBoostTime = 3;
constexpr float LeastBoostSpeed = 50;
constexpr float FullMeter = 100;
/// An emptied meter is locked until it has refilled this far.
constexpr float UnlockingMeter = 50;
// A second, for each wheel.
constexpr float MeterDrain = 10;
constexpr float MeterRefill = 2.5f;

}  // namespace

void BikeControl::ShiftAutomatically() {
    const BikeInputBase& input = *BikeInput;
    if (currentGear == 0) {
        // Leaving gear 0 needs throttle and no full reverse request; the speed plays no part.
        if (AllowShift && input.accel > 0 && input.accelBack != -1) ShiftUp();
        return;
    }
    if (currentGear == 1 && input.accel < 0 && speed < 1) ShiftDown();
    if (speed > GetCurrentGearMaxSpeed() && input.accel > 0 && !input.brake) {
        ShiftUp();
    } else if (currentGear >= 2 && speed < bikeSetting.gears_speed[currentGear - 1]) {
        // Gear 3, for example, drops to 2 once the speed is under gears_speed[2].
        ShiftDown();
    }
}

void BikeControl::ShiftUp() {
    if (Time::Now() < shiftDelay_ || currentGear >= TopGear) return;
    if (bikeSetting.automaticGear) {
        if (++currentGear == LuckyGear && GetWheelieChance()) ApplyManualShift();
        GearShiftSound();
    } else if (currentGear > 0) {
        ++currentGear;
        GearShiftSound();
    } else {
        // From plain gear 0 it takes two calls to reach gear 1: the first only sets neutral, the
        // second engages the gear and clears neutral.
        if (NeutralGear) currentGear = 1;
        NeutralGear = !NeutralGear;
    }
    shiftDelay_ = Time::Now() + UpShiftDelay;
}

void BikeControl::ShiftDown() {
    if (Time::Now() < shiftDelay_ || (currentGear <= 0 && !NeutralGear)) return;
    if (bikeSetting.automaticGear) {
        currentGear = std::max(currentGear - 1, 0);
        // An automatic downshift ends a granted boost before its time is up.
        BikeInput->manualShift = false;
        GearShiftSound();
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (currentGear > 1) {
        --currentGear;
        GearShiftSound();
    } else if (!NeutralGear) {
        // The first call down from gear 1 stops at neutral, and the next clears it, leaving plain
        // gear 0.
        currentGear = 0;
        NeutralGear = true;
    }
    shiftDelay_ = Time::Now() + DownShiftDelay;
}

void BikeControl::GearShiftSound() {
    if (GameplayAudioManager::Instance && !crash && !isAIPlayer) GameplayAudioManager::Instance->PlayGearChangeSound();
}

void BikeControl::UpdateBoostMeter() {
    const bool wanted = BikeInput->shift || BikeInput->manualShift;
    IsShifting = wanted && currentGear >= 2 && speed > LeastBoostSpeed && canShift;
    if (IsShifting) {
        // An empty meter locks the boost from the next call on; the torque below is already back
        // to normal in this one.
        if (powerShift == 0) canShift = false;
        powerShift = MoveTowards(powerShift, 0, MeterDrain * Time::Delta());
    } else {
        // Tested only while not boosting. From 0, at 2.5 a second and one call a step, it takes 20
        // seconds to reach 50.
        if (powerShift > UnlockingMeter) canShift = true;
        powerShift = MoveTowards(powerShift, FullMeter, MeterRefill * Time::Delta());
    }
    curTorque = IsShifting && powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
}

void BikeControl::ApplyManualShift() {
    Run(EnableDisableManualShift());
}

Routine BikeControl::EnableDisableManualShift() {
    BikeInput->manualShift = true;
    PlayShiftParticles();
    if (auto* sound = Object().Find<BikeSoundHandler>()) sound->PlayNOSSound();
    co_await Seconds(GrantedBoostTime);
    BikeInput->manualShift = false;
}

}  // namespace kd
