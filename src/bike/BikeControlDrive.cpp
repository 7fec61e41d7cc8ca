#include "bike/BikeControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

// The drive step: from the controls to the torque, the grip and the angle of each wheel.

namespace kd {
namespace {

constexpr float KmhPerMps = 3.6f;
/// Reverse gear pulls up to this speed, and brakes above it.
constexpr float ReverseSpeed = 14;
constexpr float RevLimit = 5500;
constexpr float RevLimitDrop = 5200;
/// The rear tyre's grip is divided by the slip, which starts at nothing.
constexpr float LeastSlip = 0.01f;

// Brake torques.
constexpr float CoastingBrake = 3000;
constexpr float IdleDriveBrake = 5000;
constexpr float SpeedLimitBrake = 2000;

// With both wheels off the ground, a bike is pulled back down and turns freely.
const Vec3 AirborneCentre{0, 0.2f, 0};
const Vec3 AirborneForce{0, -10000, 0};
constexpr float AirborneAngularDrag = 1;
constexpr float GroundedAngularDrag = 10;

}  // namespace

void BikeControl::OnPhysicsStep() {
    RigidBody& body = *body_;
    const BikeInputBase& input = *BikeInput;
    speed = std::min(glm::length(body.velocity) * KmhPerMps, maxSpeed);
    body.freezeRotation = {false, false, !crash};
    body.centerOfMass = crash ? Vec3(0) : bikeSetting.shiftCentre;
    UpdateBrakeLights();
    if (bikeSetting.automaticGear) ShiftAutomatically();
    UpdateReverse();
    wantedRPM = input.accel * 550 + 0.9f * wantedRPM;

    float rpmSum = 0;
    int driveWheels = 0;
    for (int index = 0; index < int(wheels.size()); ++index) {
        WheelComponent& wheel = wheels[index];
        WheelCollider& collider = *wheel.collider;
        if (wheel.drive) {
            rpmSum += SampleRpm(wheel);
            ++driveWheels;
        }
        collider.SetEnabled(!crash);
        if (wheel.crashCollider) wheel.crashCollider->SetEnabled(crash);
        ApplyBrakes(wheel);
        if (wheel.drive) {
            const float stiffness = bikeSetting.stiffness / std::max(slip, LeastSlip) * 1.1f;
            collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = stiffness;
        }
        UpdateBoostMeter();
        if (AllowParticles) UpdateExhaust();
        SpinWheel(wheel);
        FollowGround(wheel, index);
    }

    const float sample = rpmSum / float(std::max(driveWheels, 1));
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(sample * bikeSetting.gears[currentGear]);
    if (motorRPM > RevLimit) motorRPM = RevLimitDrop;

    const float base = TorqueBase();
    const float steerDivisor = Clamp(steerFactor * speed / bikeSetting.maxSteerAngle, 1, bikeSetting.maxSteerAngle);
    for (const WheelComponent& wheel : wheels) {
        if (wheel.drive) ApplyMotorTorque(*wheel.collider, base);
        wheel.collider->steerAngle = input.steer * wheel.maxSteer / steerDivisor;
    }
}

/// In a forward gear a reverse request is only a brake: were it released there, the bike would never stop.
void BikeControl::UpdateReverse() {
    BikeInputBase& input = *BikeInput;
    Backward = input.accelBack < 0 && currentGear == 0 && speed < ReverseSpeed;
    if (Backward && speed < -10 * bikeSetting.gears[0]) input.accel = -input.accel;
}

float BikeControl::SampleRpm(const WheelComponent& wheel) const {
    if (NeutralGear) return 2 * bikeSetting.idleRPM * BikeInput->accel;
    if (BikeInput->brake && currentGear < 2) return bikeSetting.idleRPM * BikeInput->accel;
    return wheel.collider->Rpm();
}

void BikeControl::ApplyBrakes(WheelComponent& wheel) {
    const BikeInputBase& input = *BikeInput;
    const bool stop = input.manualBrake;
    if (!input.brake && !stop && input.accel >= 0) {
        const float target = speed <= InPlaceRotationSpeed ? 1.1f : (isSharpTurn ? 0.95f : 0.35f);
        slip = Lerp(slip, target, 0.02f);
        wheel.collider->brakeTorque = input.accel == 0 || IsOffTrackAtSpeed() ? CoastingBrake : 0;
        w_rotate = wheel.rotation;
        return;
    }
    // The hand brake works on the rear wheel only, and with the throttle open it lets the tail slide.
    if (input.brake && input.accel >= 0 && !wheel.drive && !stop) return;
    if (input.brake && input.accel > 0) {
        slip = Lerp(slip, bikeSetting.slipBrake, input.accel * 0.01f);
    } else {
        slip = Lerp(slip, 1, speed > 1 || stop ? 0.002f : 0.02f);
    }

    wheel.collider->brakeTorque = Backward ? 0 : bikeSetting.brakePower;
    if (Backward) return;
    wantedRPM = 0;
    wheel.rotation = w_rotate;
}

void BikeControl::SpinWheel(WheelComponent& wheel) const {
    wheel.rotation = Repeat(wheel.rotation + Time::Delta() * wheel.collider->Rpm() * 360 / 60, 360);
    wheel.wheel->SetLocalRotation(AngleAxis(wheel.rotation, WorldRight));
}

void BikeControl::FollowGround(WheelComponent& wheel, int index) {
    const auto& hit = wheel.collider->GroundHit();
    // What the rear tyre runs on is read on every device and under a boost too, for it decides the drag off the track.
    const HitGround* surface = wheel.drive && hit ? ReadSurface(*hit) : nullptr;
    const float travel = bikeWheels.setting.Distance;
    Vec3 axle = wheel.axle->LocalPosition();
    grounded = hit && !(wheel.drive && IsShifting);
    if (grounded) {
        if (wheel.drive) UpdateWheelEffects(index, *hit, surface);
        // Along the leaning body's up axis, which is the one that the axle slides on.
        const float height = glm::dot(wheel.wheel->Position() - hit->point, bikeSetting.MainBody->Up());
        axle.y =
            Clamp(axle.y - (height - wheel.collider->radius), wheel.startPos.y - travel, wheel.startPos.y + travel);
        body_->angularDrag = crash ? 0 : GroundedAngularDrag;
    } else {
        StopDust(index);
        axle.y = wheel.startPos.y - travel;
        if (!wheels[0].collider->IsGrounded() && !wheels[1].collider->IsGrounded()) {
            body_->centerOfMass = AirborneCentre;
            body_->angularDrag = AirborneAngularDrag;
            body_->AddForce(AirborneForce);
        }
    }
    wheel.axle->SetLocalPosition(axle);
}

const HitGround* BikeControl::ReadSurface(const WheelHit& hit) {
    if (!hit.collider) return nullptr;
    const std::string& tag = hit.collider->Object().tag;
    const HitGround* match = nullptr;
    for (int i = 0; i < int(bikeSetting.hitGround.size()); ++i) {
        if (bikeSetting.hitGround[i].tag != tag) continue;
        currentGroundIndex = i;
        match = &bikeSetting.hitGround[i];
    }
    return match;
}

float BikeControl::TorqueBase() const {
    const int band = Clamp(int(motorRPM / efficiencyTableStep), 0, int(efficiencyTable.size()) - 1);
    return curTorque * bikeSetting.gears[currentGear] * efficiencyTable[band] * BikeInput->MotorRPMAdjustor;
}

void BikeControl::ApplyMotorTorque(WheelCollider& collider, float base) {
    const BikeInputBase& input = *BikeInput;
    // The torque builds up from step to step, towards ten times its base.
    const float built = base + 0.9f * std::exchange(collider.motorTorque, 0);
    if (std::abs(collider.Rpm()) > std::abs(wantedRPM)) return;
    if (input.brake || input.accel == 0 || NeutralGear || !AllowShift) {
        collider.brakeTorque = IdleDriveBrake;
        if (input.accelBack >= 0) RevBeforeStart();
        return;
    }

    const float ratio = speedToMaxSpeedRatio();
    if (input.shouldReduceSpeedOnTurn() || IsOffTrackAtSpeed()) {
        // Above 1 the factor would feed on the torque that it has built.
        const float torque = built * std::min(off_track_stiffness * (2 - ratio), 1.0f);
        collider.motorTorque = bikeIsOnTrack() ? torque : torque / 10;
        collider.brakeTorque = ratio * 1000 + 800;
    } else if (speed < (currentGear > 0 ? bikeSetting.LimitForwardSpeed : bikeSetting.LimitBackwardSpeed)) {
        collider.motorTorque = bikeIsOnTrack() ? built : built * (1 - ratio);
    } else {
        collider.brakeTorque = SpeedLimitBrake;
    }
    revRPM = Lerp(revRPM, 0, Time::Delta());
}

void BikeControl::RevBeforeStart() {
    revRPM = Lerp(revRPM, maxRevSpeed * BikeInput->accel, Time::Delta() * revRPMIncreamentor);
    if (revRPM <= 0.95f * maxRevSpeed) return;
    // Bouncing off the limiter.
    revRPM = maxRevSpeed * Chance().Range(0.85f, 0.9f);
    revRPMIncreamentor = Chance().Range(10.5f, 12.5f);
}

}  // namespace kd
