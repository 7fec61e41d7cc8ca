/*
 * Drives a bike from waypoint to waypoint: each frame it turns the target's position and the
 * sensor's flags into throttle, steering and brake, and passes them to the bike's input. Throttle
 * looks at the current target, steering at a point further on. The target advances when a
 * waypoint's trigger volume reports the expected name to UpdateAITargets, not when the bike comes
 * within some distance. Setting a target also restarts a clock, and when that runs too long the
 * bike is sent for recovery.
 */
#include "race/ai/BikeAIDriver.h"

#include "bike/AIBikeControlInput.h"
#include "bike/BikeControl.h"
#include "bike/BikeRagdollHandler.h"
#include "foundation/Channels.h"
#include "foundation/GameLayers.h"
#include "race/WaypointsSystem.h"
#include "race/ai/AIBikeTargetPoint.h"
#include "race/ai/AISensorHandler.h"

namespace kd {
namespace {

constexpr int LookAhead = 2;  // waypoints
constexpr float RecentStartTime = 4;
constexpr float TargetScatter = 2.5f;
constexpr float ArrivalDistance = 1;
/// The driver goes straight while its look-ahead point is within this many degrees.
constexpr float SteeringDeadZone = 10;
/// Beside an obstacle it steers away this much, unless it wants to turn towards it by more than the angle.
constexpr float SwerveShare = 0.4f;
constexpr float SwerveAngle = 5;
constexpr float StrandedTime = 6;
/// Slow enough for the tightest bend; km/h.
constexpr float VictoryLapSpeed = 135;
constexpr float VictoryLapSlack = 5;
constexpr std::size_t CameraSpotsKept = 4;
constexpr float TorqueHint = 0.4f;

}  // namespace

void BikeAIDriver::OnCreate() {
    bike_controller = Object().Get<BikeControl>();
    BikeInput = Object().Get<AIBikeControlInput>();
    AISensor = Object().Get<AISensorHandler>();
}

void BikeAIDriver::OnEnable() {
    Listen(Shared<OnRaceStarted>().GameEvent, &BikeAIDriver::HandleRaceStarted);
    // Needs the bike that OnCreate looked up.
    Listen(bike_controller->BikeRagdollHandler->Respawned, &BikeAIDriver::HandleRespawned);
}

void BikeAIDriver::HandleRaceStarted() {
    if (WaypointsSystem::instance) TargetObjectList = WaypointsSystem::instance->LapTrackingPoints;
    // Must come before the clock is set below, because aiming at a target zeroes it. Starting from
    // -4, the first recovery is due after 10 seconds without a new target instead of 6.
    SetInitialTargets();
    // Waiting for the rows ahead to pull away is not being stranded.
    timeWithoutTarget_ = -RecentStartTime;
}

void BikeAIDriver::SetInitialTargets() {
    if (TargetObjectList.empty()) return;
    RaceStartedRecently = true;
    Log::Info("AI: Set Initial Target");
    AimAt(0);
    Invoke(&BikeAIDriver::DisableRecentRaceStartedBehaviour, RecentStartTime);
}

void BikeAIDriver::SetTargetList(std::vector<Ref<SceneObject>> targets) {
    TargetObjectList = std::move(targets);
    // Detached, the targets no longer follow the object that held them.
    for (const Ref<SceneObject>& target : TargetObjectList) target->SetParent(nullptr);
    if (!TargetObjectList.empty()) AimAt(0);
}

void BikeAIDriver::SetTargetPosition(SceneObject& target) {
    targetPositionTranform = target;
    expected_target_source = target.name;
    // The scatter lies along the world's right axis, not across the course, so its effect depends
    // on which way the course runs there.
    targetPosition = target.Position() + WorldRight * Chance().Range(-TargetScatter, TargetScatter);
    timeWithoutTarget_ = 0;
}

void BikeAIDriver::SetNextTargetPosition(const SceneObject& target) {
    nextTargetPosition = target.Position();
}

void BikeAIDriver::AimAt(int index) {
    // Set before the calls below, since LookAheadIndex reads it.
    targetIndex = index;
    SetNextTargetPosition(*TargetObjectList[LookAheadIndex()]);
    SetTargetPosition(*TargetObjectList[index]);
}

int BikeAIDriver::LookAheadIndex() const {
    // With 10 targets, number 7 looks ahead to 9, while 8 and 9 look no further than themselves.
    return targetIndex + LookAhead < int(TargetObjectList.size()) ? targetIndex + LookAhead : targetIndex;
}

void BikeAIDriver::UpdateAITargets(const std::string& change_source) {
    // Entering the same volume again, or one out of turn, changes nothing. A bike that misses its
    // target therefore keeps it until it returns or is recovered.
    if (change_source != expected_target_source) return;
    if (targetIndex >= int(TargetObjectList.size()) - 1) {
        Log::Info("Final Parking Spot Detected");
        // Past the last waypoint the list starts over, which also marks the race as recently
        // started for another 4 seconds.
        SetInitialTargets();
    } else {
        AimAt(targetIndex + 1);
    }
    if (bike_controller->RaceCompleted) CollectCameraSpot();
}

void BikeAIDriver::CollectCameraSpot() {
    const int index = LookAheadIndex() + Chance().Range(0, 4);
    // Leaves out the last three targets: with 20 of them, an index of 17 or more collects nothing.
    // This also keeps the lookup below inside the list.
    if (index >= int(TargetObjectList.size()) - 3) return;
    SceneObject* spot = TargetObjectList[index]->Get<AIBikeTargetPoint>().GetRandomCameraView();
    if (!spot) return;
    if (CameraViewPositions.size() >= CameraSpotsKept) CameraViewPositions.erase(CameraViewPositions.begin());
    CameraViewPositions.push_back(spot);
}

SceneObject* BikeAIDriver::GetRandomTrackCameraView() const {
    // The oldest spot still kept. The random choice was made when it was collected.
    return CameraViewPositions.empty() ? nullptr : CameraViewPositions.front().Get();
}

void BikeAIDriver::ResetAIPosition() {
    if (!AISensor->ObsticleInSight || !targetPositionTranform) return;
    Log::Info("{}: Reset AI Position", Object().name);
    Object().SetPose(targetPositionTranform->Position(), targetPositionTranform->Rotation());
}

/// The bike now stands before `point`, or on the grid. Its old target may lie round a bend from there.
void BikeAIDriver::HandleRespawned(SceneObject& point) {
    resetSequenceInProgress = false;
    if (TargetObjectList.empty()) return;
    // A point that is not in the list sends the driver back to the first target.
    const auto found = std::ranges::find_if(TargetObjectList, [&](const auto& target) { return target == &point; });
    AimAt(found == TargetObjectList.end() ? 0 : int(found - TargetObjectList.begin()));
}

void BikeAIDriver::RecoverIfStranded() {
    const BikeControl& bike = *bike_controller;
    // The clock stands still in these states but is not zeroed, so time gathered before a crash
    // still counts unless a new target is set.
    if (!bike.RaceStarted || bike.RaceCompleted || bike.crash) return;
    timeWithoutTarget_ += Time::Delta();
    if (timeWithoutTarget_ < StrandedTime) return;
    // Zeroed so that recovery is not asked for again on the next frame. If no target is set
    // meanwhile, it is asked for again after another 6 seconds.
    timeWithoutTarget_ = 0;
    resetSequenceInProgress = true;
    Log::Info("{} is stranded", Object().name);
    bike.BikeRagdollHandler->Recover();
}

void BikeAIDriver::OnFrame() {
    if (!bike_controller->isAIPlayer) return;
    // Without a target the bike runs straight ahead at full throttle.
    if (!targetPositionTranform) return BikeInput->SetInputs(1, 0, false, TorqueHint);
    RecoverIfStranded();

    const Vec3 position = Object().Position();
    const float distance = glm::distance(position, targetPosition);
    // So close to the target its direction swings wildly, so the bike stops steering and only
    // sheds speed. The brake flag keeps its value from the frame before.
    if (distance <= ArrivalDistance) {
        forwardAmount = bike_controller->speed > 15 ? -maxForwardValue : 0;
        turnAmount = 0;
    } else {
        const Vec3 forward = Object().Forward();
        dirToMovePosition = Normalized(targetPosition - position);
        dirToMoveNextPosition = Normalized(nextTargetPosition - position);
        dot = glm::dot(forward, dirToMovePosition);
        TargetInFront = dot > 0;
        // Both directions are flattened to the ground, so slopes and lean do not count as a turn.
        // A positive angle means the look-ahead point is to the right.
        angleToDir =
            SignedAngle(ProjectOnPlane(forward, WorldUp), ProjectOnPlane(dirToMoveNextPosition, WorldUp), WorldUp);
        forwardAmount = ChooseThrottle(distance);
        turnAmount = ChooseSteering();
        canBrake = AISensor->ObsticleInFront;
    }
    // Comes after the throttle has been chosen, because it may override it.
    if (Object().tag == tags::Player) KeepVictoryLapPace();
    BikeInput->SetInputs(forwardAmount, turnAmount, canBrake, TorqueHint);
}

/// The brake zones pass the player's bike by, so at racing speed its victory lap would end in the first fence.
void BikeAIDriver::KeepVictoryLapPace() {
    // A reference into the bike's own settings, so the lowered limit stays in place. With a limit
    // of 135 the throttle is reversed only above 140, which keeps it from flickering around the
    // limit.
    float& limit = bike_controller->bikeSetting.LimitForwardSpeed;
    limit = std::min(limit, VictoryLapSpeed);
    if (bike_controller->speed > limit + VictoryLapSlack) forwardAmount = -maxForwardValue;
}

float BikeAIDriver::ChooseThrottle(float distance) {
    const AISensorHandler& sensor = *AISensor;
    if (!TargetInFront) {
        // With the target behind, the bike drives on to turn round if it is far enough away and
        // clear of fences. Otherwise it backs up.
        return !sensor.CollidedWithEnvironment && distance > reverseDistance ? maxForwardValue : -maxForwardValue;
    }
    const bool boxedIn = sensor.ObsticleDirectionIsLeft && sensor.ObsticleDirectionIsRight;
    // An obstacle ahead cuts the throttle to 0. A fence ahead leaves the modifier at 1, so that
    // the back-off below can reverse away from it, unless both sides are blocked as well.
    _speedModifier = boxedIn || (sensor.ObsticleInFront && !sensor.CollidedWithEnvironment) ? 0 : 1;
    const bool backOff = distance < stoppingDistance || sensor.CollidedWithEnvironment;
    return maxForwardValue * _speedModifier * (backOff ? -1.0f : 1.0f);
}

float BikeAIDriver::ChooseSteering() const {
    const AISensorHandler& sensor = *AISensor;
    // The dead zone holds only with nothing in sight. With an obstacle just in front, an angle of
    // 3 degrees already gives a full turn to the right.
    if (std::abs(angleToDir) < SteeringDeadZone && !sensor.ObsticleInSight) return 0;
    if (sensor.ObsticleDirectionIsLeft) {
        // With an obstacle on the left, an angle of -8 gives 0, so the bike holds straight instead
        // of turning into it. At -3, and equally at 30, it swerves right by 0.4 of the full turn.
        // Blocked on both sides, it goes straight.
        return angleToDir < -SwerveAngle || sensor.ObsticleDirectionIsRight ? 0 : SwerveShare * maxTurnValue;
    }
    if (sensor.ObsticleDirectionIsRight) return angleToDir > SwerveAngle ? 0 : -SwerveShare * maxTurnValue;
    return angleToDir > 0 ? maxTurnValue : -maxTurnValue;
}

}  // namespace kd
