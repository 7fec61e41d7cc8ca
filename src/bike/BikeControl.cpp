/*
 * Sets the bike up and shows its motion. OnCreate finds the parts, builds a collider for each
 * wheel, points BikeInput at the player's or the computer's controls and copies the tuning out of
 * bikeInputsVariables. After that, each frame turns steering, speed and boost into a handlebar
 * angle, a lean and a wheelie. The lean goes to MainBody and the wheelie to bikeMesh, while the
 * rigid body is turned back to having no roll of its own. The physics step shares this state,
 * notably maxSteerAngle and the wheels.
 */
#include "bike/BikeControl.h"

#include "bike/AIBikeControlInput.h"
#include "bike/BikeControlInput.h"
#include "bike/BikeRagdollHandler.h"
#include "foundation/data/Data.h"
#include "foundation/data/GameplayData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/DebugDraw.h"
#include "race/LapSystem.h"

namespace kd {
namespace {

constexpr float SensitivityScale = 4.5f;
/// Steering within this much of the centre counts as going straight.
constexpr float StraightSteer = 0.15f;
constexpr float StraightTiltSteer = 0.35f;

/// The torque multiplier for the garage's acceleration stat, which runs from 0 to 2.
float TorqueForAcceleration(float stat) {
    // Below 1 the stat is softened, so 0 still gives 0.5 and 0.6 gives 0.8; from 1 up it is used
    // as it is.
    return std::max(stat, 0.5f + 0.5f * stat);
}

float SavedSensitivity(ControlMode mode) {
    if (!Data::Instance) return 1;
    const GameSaveData& saved = Data::gameSaveData;
    if (mode == ControlMode::tilt) return saved.sensitivityTilt;
    // The keyboard has no setting of its own and falls in with the buttons.
    return mode == ControlMode::swipe ? saved.sensitivitySwipe : saved.sensitivityButtons;
}

}  // namespace

BikeControl::BikeControl() : controlMode(ControlMode::pc_keyboard), gameplayData(Shared<GameplayData>()) {}

void BikeControl::OnCreate() {
    if (bikeSetting.automaticGear) NeutralGear = false;
    body_ = Object().Get<RigidBody>();
    lapSystem_ = Object().Find<LapSystem>();
    BikeManualInput = Object().Find<BikeControlInput>();
    BikeAIInput = Object().Find<AIBikeControlInput>();
    // The handlebar's rest pose, which MoveBody multiplies by the steering angle each frame.
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();
    BikeRagdollHandler = bikeSetting.bikerMan->Find<kd::BikeRagdollHandler>();
    previousLocation = Object().Position();
    AllowParticles = gameplayData.qualitySetting.CurrentQuality != Quality::Low;

    const ConnectWheel& parts = bikeWheels.wheels;
    // The order matters: other code takes index 0 as the front wheel, which steers, and index 1 as
    // the rear, which drives.
    wheels = {SetWheelComponent(*parts.wheelFront, *parts.AxleFront, false, bikeSetting.maxSteerAngle,
                                Object().InverseTransformPoint(parts.wheelFront->Position()).y),
              SetWheelComponent(*parts.wheelBack, *parts.AxleBack, true, 0,
                                Object().InverseTransformPoint(parts.wheelBack->Position()).y)};
    if (AllowParticles) StopParticles();
    // Both input components must have been found by now, since this writes through the one it
    // picks.
    HandleBikeInputReference();

    if (!isAIPlayer) {
        Log::Info("{}", bikeInputsVariables->topSpeed);
        Log::Info("{}", maxSpeed);
    }
    SetSpeedCap(bikeInputsVariables->topSpeed);
    SteerSensitivity = bikeInputsVariables->steerHandling;
    // The tuning record's stiffness serves as the brake torque; tyre grip comes from
    // bikeSetting.stiffness instead.
    bikeSetting.brakePower = bikeInputsVariables->stiffness;
    for (const WheelComponent& wheel : wheels) TuneWheel(*wheel.collider);
    SetSteerSensitivity();
}

WheelComponent BikeControl::SetWheelComponent(SceneObject& wheel, SceneObject& axle, bool drive, float maxSteer,
                                              float pos_y) {
    // The collider gets a holder of its own at x = 0, on the bike's centre line, so the visible
    // wheel can spin and its axle slide without moving it.
    SceneObject& holder = Object().AddChild(wheel.name, {0, pos_y, Object().InverseTransformPoint(wheel.Position()).z});
    holder.layer = isAIPlayer ? layers::AIPlayer : layers::Player;
    return {.wheel = wheel,
            .axle = axle,
            .collider = holder.Add<WheelCollider>(),
            .crashCollider = wheel.Find<Collider>(),
            .startPos = axle.LocalPosition(),
            .maxSteer = maxSteer,
            .drive = drive,
            .pos_y = pos_y};
}

void BikeControl::TuneWheel(WheelCollider& collider) const {
    const WheelSetting& setting = bikeWheels.setting;
    collider.suspensionDistance = setting.Distance;
    collider.suspensionSpring = {bikeSetting.springs, bikeSetting.dampers};
    collider.radius = setting.Radius;
    collider.mass = setting.Weight;
    collider.sidewaysGrip = setting.sidewaysGrip;
    collider.brakeScale = setting.brakeScale;
    // This lasts on the front wheel only; the physics step rewrites the driven wheel's stiffness
    // from the current slip.
    const float stiffness = bikeSetting.stiffness * 1.2f;
    collider.forwardFriction = {
        .extremumSlip = 0.68f, .asymptoteSlip = 1.36f, .asymptoteValue = 0.85f, .stiffness = stiffness};
    collider.sidewaysFriction = {
        .extremumSlip = 0.34f, .asymptoteSlip = 0.85f, .asymptoteValue = 1.275f, .stiffness = stiffness};
}

void BikeControl::HandleBikeInputReference() {
    if (isAIPlayer) {
        BikeInput = BikeAIInput;
        AdjustBaseMotorRPMMultiplier();
        return;
    }
    BikeInput = BikeManualInput;
    BikeInput->BaseMotorRPMAdjustor = bikeInputsVariables->BaseMotorRPMAdjustor;
    // Read back from the base set one line above, so that line has to come first.
    BikeInput->MotorRPMAdjustor = TorqueForAcceleration(BikeInput->BaseMotorRPMAdjustor);
}

void BikeControl::AdjustBaseMotorRPMMultiplier() {
    BikeInput->BaseMotorRPMAdjustor = bikeInputsVariables->GetAIBaseMotorRPM();
}

void BikeControl::SetSteerSensitivity() {
    SteerSensitivityMultiplier = SensitivityScale * SavedSensitivity(controlMode);
    Log::Info("SteerSensitivityMultiplier {}", SteerSensitivityMultiplier);
}

void BikeControl::PlaceAt(Vec3 position, Quat rotation) {
    Object().SetPose(position, rotation);
    body_->velocity = body_->angularVelocity = Vec3(0);
    previousLocation = position;
    for (const WheelComponent& wheel : wheels) {
        wheel.collider->SetRollingSpeed(0);
        wheel.collider->motorTorque = 0;
    }
    // A forward gear drops to first, while gear 0 stays: 4 becomes 1 and 0 remains 0.
    currentGear = std::min(currentGear, 1);
    IsShifting = false;
    speed = motorRPM = steer2 = MotorRotation = 0;
}

void BikeControl::OnFrame() {
    CalculateDistance();
    MoveBody();
    if (bikeSetting.showNormalGizmos) DrawGizmos();
}

void BikeControl::MoveBody() {
    const float dt = Time::Delta();
    // Overwritten every frame from speed and boost, so a value set elsewhere does not last; the
    // physics step also divides by it.
    bikeSetting.maxSteerAngle = GetControlledMaxSteerAngle();
    // The minus makes a positive steer give a negative steer2, and with it a lean to the right.
    steer2 = LerpAngle(steer2, -BikeInput->steer * bikeSetting.maxSteerAngle, dt * 15);
    // The lean grows with speed and reaches its full size at about 33 km/h; at 20 km/h the factor
    // is 0.6.
    MotorRotation = LerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * Clamp01(speed * 3 / 100), dt * 5);
    if (bikeSetting.bikeSteer) {
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation * AngleAxis(wheels[0].collider->steerAngle, WorldUp));
    }
    if (isAIPlayer && !IsSteering()) BikeInput->manualShift = false;

    if (crash) {
        // After a crash the shown body drops its own lean and simply follows the tumbling object.
        bikeSetting.MainBody->SetLocalRotation(NoRotation);
        bikeSetting.bikeMesh->SetLocalRotation(NoRotation);
        Wheelie = 0;
    } else {
        LeanAndWheelie();
    }
    isInWheelie = Wheelie > 0;
}

void BikeControl::LeanAndWheelie() {
    const float dt = Time::Delta();
    const float roll = Roll(Object().Rotation());
    // A bike rolled past 90 degrees counts as upside down, and its target roll becomes 180 instead
    // of 0.
    flipRotate = roll > 90 && roll < 270 ? 180 : 0;

    Wheelie = Clamp(Wheelie, 0, bikeSetting.maxWheelie);
    if (IsShifting) {
        Wheelie += bikeSetting.speedWheelie * dt / (speed / 50);
    } else {
        Wheelie = MoveTowards(Wheelie, 0, 2 * bikeSetting.speedWheelie * dt * 1.3f);
    }

    // Full steer at top speed turns the body (1 + 0.1) * 5 = 5.5 degrees; with no steer 0.5
    // remains.
    const float yaw = (BikeInput->steer * speedToMaxSpeedRatio() + 0.1f) * 5;
    // Taking off the object's roll keeps the lean relative to the world: a lean of 10 on an object
    // rolled by 3 is set as 7.
    bikeSetting.MainBody->SetLocalEulerAngles({0, yaw, MotorRotation + flipRotate - roll});
    bikeSetting.bikeMesh->SetLocalEulerAngles({-Wheelie, 0, 0});
    if (currentGear > 0) {
        // By the body's own roll: the object's trails it, and would be corrected twice when two frames share a step.
        const Quat rotation = body_->Rotation();
        body_->MoveRotation(rotation * Euler(0, 0, flipRotate - Roll(rotation)));
    }
}

void BikeControl::DrawGizmos() const {
    const Color red{1, 0, 0, 0.5f};
    DebugDraw& draw = Shared<DebugDraw>();
    draw.Box(Object().Position(), {0.5f, 1, 2}, red, Object().Rotation());
    draw.Sphere(Object().TransformPoint(bikeSetting.shiftCentre), 0.2f, red);
}

float BikeControl::GetControlledMaxSteerAngle() const {
    if (IsShifting) return bikeSetting.maxSteerAngleOnHighSpeed * 0.5f;
    // The wider low-speed angle ends at InPlaceRotationSpeed, and a boost halves the narrower one.
    return speed < InPlaceRotationSpeed ? bikeSetting.maxSteerAngleOnLowSpeed : bikeSetting.maxSteerAngleOnHighSpeed;
}

bool BikeControl::GetWheelieChance() const {
    // The computer's riders are ruled out first, so they draw no number from Chance().
    return !isAIPlayer && Chance().Range(0, 6) == 0;
}

bool BikeControl::IsSteering() const {
    return std::abs(BikeInput->steer) > StraightSteer;
}

RigidBody& BikeControl::GetRigidbody() const {
    return *body_;
}

bool BikeControl::VerifyShouldRotateConditions() const {
    if (speed > InPlaceRotationSpeed) return true;
    // Tilt steering gets a wider centre. At 50 km/h a steer of 0.2 still counts as straight with
    // tilt, but not in the other modes.
    const float threshold = controlMode == ControlMode::tilt ? StraightTiltSteer : StraightSteer;
    return std::abs(BikeInput->steer) <= threshold && (speed < InPlaceRotationSpeed || BikeInput->accel == 0);
}

}  // namespace kd
