/*
 * Drives a two-wheeled bike from a shared input through wheel colliders. The physics step places
 * the visible wheels, applies drag and turning, and, while the bike is driving and not crashed,
 * shifts gears and sets torque and brakes. The frame update handles the steering angle and the
 * lean, which the next wheel placement reads back. OnStart records the springs and grip as found,
 * and later changes are measured from those.
 */
#include "bike/legacy/MotorController.h"

#include "bike/legacy/ControlParticles.h"
#include "bike/legacy/TyreSkidMarks.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/LapSystem.h"

namespace kd {
namespace {

constexpr float TorqueScale = 20;
constexpr float FrontBrakeScale = 30;
/// Reverse engages below this share of the top speed, and gets this share of the torque.
constexpr float ReverseBelow = 0.007f;
constexpr float ReverseTorque = 0.25f;
/// The share of its sideways grip that a braked rear tyre keeps at the top speed.
constexpr float LockedGrip = 0.1f;
constexpr float SpringStep = 500;
constexpr float MaxVisibleSteer = 12;
constexpr float HandleShare = 0.2f;
constexpr float LeanEasing = 7.5f;
constexpr std::string_view TracedBike = "MotorCycle_New(Clone)";

// Moves the spring at most one step per call without overshooting: from 33000 back to 35000 takes
// four calls.
void Restore(WheelCollider& wheel, float spring) {
    wheel.suspensionSpring.spring = MoveTowards(wheel.suspensionSpring.spring, spring, SpringStep);
}

}  // namespace

void MotorController::OnStart() {
    lapSystem_ = Object().Get<LapSystem>();
    trail_ = Object().Find<TrailSkidMarks>();
    body_ = Object().Get<RigidBody>();
    body_->centerOfMass = CoM->LocalPosition();
    constraints_ = body_->freezeRotation;

    // These scale the fields in place, so they must run only once: a torque of 100 becomes 2000,
    // and a second run would make it 40000.
    engineTorque *= TorqueScale;
    FrontBrakePower *= FrontBrakeScale;
    front_ = {frontWheelCollider->suspensionSpring.spring, frontWheelCollider->sidewaysFriction.stiffness};
    rear_ = {rearWheelCollider->suspensionSpring.spring, rearWheelCollider->sidewaysFriction.stiffness};
    wheelbase_ = glm::distance(frontWheelCollider->Object().Position(), rearWheelCollider->Object().Position());
    if (rearMudguard) mudguardAngle_ = rearMudguard->LocalEulerAngles().x;
    Bike_Input->BrakeForward = Bike_Input->BrakeBack = false;

    if (IsPlayer()) Invoke([this] { BikeControllerSpawned.Raise(*this); }, 1);
    ResetLapSystem();
}

void MotorController::OnPhysicsStep() {
    PlaceWheel(*frontWheel, *frontWheelCollider, front_);
    PlaceWheel(*rearWheel, *rearWheelCollider, rear_);
    // Reads the rear wheel's new position, so it has to follow the placing.
    if (rearMudguard) SwingMudguard();
    if (!crashed) {
        // Grows evenly from dragConstant at rest to dragConstant + airResistance at the top speed.
        body_->drag = dragConstant + airResistance * Velocity() / MaxVelocity;
        if (Bike_Input->IsSteering()) {
            // Replaces the whole spin, so pitching and rolling motion is lost while the rider
            // steers.
            body_->angularVelocity = Object().Up() * (Bike_Input->Steer * angularVelocityMultiplier);
        }
    }

    // Cleared before the early returns, so a parked or crashed bike gets no drive. Drive also
    // counts on this when it sets nothing at the top speed.
    rearWheelCollider->motorTorque = 0;
    if (!isDriving) return;
    BikeSpeed = RoundToInt(Velocity() * 3.6f);
    CheckHardHit();
    if (crashed) return;
    ShiftGears();
    Drive();
}

// Moves at most one gear a step. With ratios starting 20, 40, the bike leaves gear 0 above 20 km/h
// and returns to it below 20; at exactly 20 it stays where it is.
void MotorController::ShiftGears() {
    const int before = currentGear;
    if (currentGear + 1 < int(GearRatio.size()) && float(BikeSpeed) > GearRatio[currentGear]) {
        ++currentGear;
    } else if (currentGear > 0 && float(BikeSpeed) < GearRatio[currentGear - 1]) {
        --currentGear;
    }
    if (currentGear != before && IsPlayer()) GearShiftSound();
}

void MotorController::Drive() {
    const BikeInput& input = *Bike_Input;
    const bool wantsBack = input.Reverse || input.Acceleration < 0;
    // Asking for reverse while rolling forward brakes first: with a top speed of 40 m/s, reverse
    // engages below 0.28. Moving backwards gives a negative dot product, so it then stays engaged.
    SetReversing(wantsBack && glm::dot(body_->velocity, Object().Forward()) < ReverseBelow * MaxVelocity);

    const float throttle = isReversing ? -ReverseTorque : std::max(input.Acceleration, 0.0f);
    if (Velocity() < MaxVelocity) rearWheelCollider->motorTorque = engineTorque * throttle;
    frontWheelCollider->brakeTorque = input.BrakeForward ? FrontBrakePower : 0;
    BrakeRear(input.BrakeBack || (wantsBack && !isReversing));

    // Any pedal or reverse input leaves the centre of mass where it was last put.
    if (input.Acceleration == 0 && !input.BrakeForward && !input.BrakeBack && !input.Reverse) {
        SetCenterOfMass(normalCoM);
    }
}

// The flag is stored for every rider, but the camera event is raised only for the player and only
// on a change.
void MotorController::SetReversing(bool reversing) {
    if (std::exchange(isReversing, reversing) != reversing && IsPlayer()) SwitchCamera.Raise(reversing);
}

void MotorController::BrakeRear(bool braking) {
    // Braking at half the top speed leaves 0.55 of the grip. It is taken from the recorded
    // stiffness, so the loss does not build up from step to step.
    const float grip = braking ? Lerp(1, LockedGrip, Velocity() / MaxVelocity) : 1;
    rearWheelCollider->brakeTorque = braking ? backBrakePower : 0;
    rearWheelCollider->sidewaysFriction.stiffness = rear_.sidewaysStiffness * grip;
    if (trail_) trail_->EmitTrailRenderer(braking && ShowsEffects() && rearWheelCollider->IsGrounded());
}

void MotorController::SetCenterOfMass(float height) {
    body_->centerOfMass.y = height;
    // Keeps the marker object in step with the body, as OnStart reads the centre from it.
    CoM->SetLocalPosition(body_->centerOfMass);
}

// Casts from the hub to the full reach of spring and tyre, ignoring the player layer. The visible
// wheel stands on what it hits, or hangs at full travel when there is nothing.
void MotorController::PlaceWheel(SceneObject& wheel, const WheelCollider& collider, WheelState& state) const {
    const Vec3 hub = collider.Object().Position();
    const Vec3 up = collider.Object().Up();
    const auto ground =
        Shared<Physics>().Raycast(hub, -up, collider.suspensionDistance + collider.radius, ~LayerMask{layers::Player});
    // A leaning tyre stands on its shoulder, which lifts the hub a little.
    const float height = collider.radius * Lerp(1, wheelAdjustmentOnLean, std::abs(leanAngle) / maxLeanAngle);
    wheel.SetPosition(ground ? ground->point + up * height : hub - up * collider.suspensionDistance);

    // One turn a minute is 6 degrees a second, so 60 rpm adds 360 degrees each second.
    state.spin = Repeat(state.spin + collider.Rpm() * 6 * Time::Delta(), 360);
    wheel.SetLocalEulerAngles({state.spin, Clamp(collider.steerAngle, -MaxVisibleSteer, MaxVisibleSteer), 0});
}

void MotorController::SwingMudguard() {
    // The wheel's height in the collider's own axes, so the bike's tilt does not count. A travel
    // of 0.07 over half a wheelbase of 1.4 swings the guard by about 5.7 degrees.
    const float travel = rearWheelCollider->Object().InverseTransformPoint(rearWheel->Position()).y;
    rearMudguard->SetLocalEulerAngles({mudguardAngle_ + std::atan2(travel, wheelbase_ / 2) * RadToDeg, 0, 0});
}

void MotorController::OnFrame() {
    const BikeInput& input = *Bike_Input;
    frontWheelCollider->steerAngle = input.Steer * steerSensitivity;
    steeringHandle->SetLocalEulerAngles({0, frontWheelCollider->steerAngle * HandleShare, 0});

    const float limit = isReversing ? maxLeanAngleReverse : maxLeanAngle;
    // Steering to the positive side leans to a negative angle.
    const float wanted = Clamp(-input.Steer * bikeLeanCurve.Evaluate(float(BikeSpeed)), -limit, limit);
    leanAngle = Lerp(leanAngle, wanted, Time::Delta() * leanSensitivity);
    // The lean is eased twice, first as a number and then as a rotation, so the model trails
    // leanAngle.
    leanTransform->SetLocalRotation(
        Slerp(leanTransform->LocalRotation(), Euler(0, 0, leanAngle), Time::Delta() * LeanEasing));

    if (Object().name == TracedBike) {
        Log::Info("{0} - Steer - {1} IsSteering - {2} LeanAngle: {3}", Object().name, FormatGrouped(input.Steer, 3),
                  input.IsSteering(), leanAngle);
    }
}

void MotorController::FinishRace() {
    EliminatePlayer();
    // Cuts the drive at once instead of at the next physics step.
    rearWheelCollider->motorTorque = 0;
}

void MotorController::EliminatePlayer() {
    StopDriving();
    outOfRace_ = true;
}

void MotorController::ResetLapSystem() {
    lapSystem_->CurrentLaps = 1;
    outOfRace_ = false;
}

MotorReading MotorController::ReadMotor() const {
    const auto* particles = Object().Find<ControlParticles>();
    // Without a ControlParticles the ground index is 0, the same as before any ground is matched.
    return {.BikeSpeed = float(BikeSpeed),
            .velocity = Velocity(),
            .MaxVelocity = MaxVelocity,
            .gear = currentGear,
            .throttle = Bike_Input->Acceleration,
            .rearBrake = Bike_Input->BrakeBack,
            .reversing = isReversing,
            .rearSidewaysStiffness = rearWheelCollider->sidewaysFriction.stiffness,
            .groundIndex = particles ? particles->GetGroundIndex() : 0};
}

void MotorController::FrontSuspensionRestoration() {
    Restore(*frontWheelCollider, front_.spring);
}

void MotorController::RearSuspensionRestoration() {
    Restore(*rearWheelCollider, rear_.spring);
}

void MotorController::GearShiftSound() {
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayGearChangeSound();
}

// A speed without direction, so it is positive in reverse too, and 0 until OnStart has found the
// body.
float MotorController::Velocity() const {
    return body_ ? glm::length(body_->velocity) : 0;
}

bool MotorController::IsPlayer() const {
    return Object().tag == tags::Player;
}

bool MotorController::HasLapsLeft() const {
    // Laps count from 1 and the last one is included: with 3 in total this turns false at 4.
    return lapSystem_->CurrentLaps <= lapSystem_->TotalLaps;
}

}  // namespace kd
