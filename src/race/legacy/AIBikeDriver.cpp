/*
 * Steers the older bike along the opponents' waypoints by writing to the BikeInput it shares with
 * MotorController. TakeBike fetches the bike and the route a second after the start, and OnFrame
 * idles until then. Each frame Aim works out the target's distance and angle, Drive turns them
 * into inputs, and the waypoint advances last. Brake zones arrive through the trigger callbacks.
 */
#include "race/legacy/AIBikeDriver.h"

#include "platform/physics/Collider.h"
#include "race/WaypointsSystem.h"
#include "race/legacy/BrakeTargetZone.h"

namespace kd {
namespace {

constexpr float FullLockAngle = 18;
constexpr float SteerEasing = 4;

}  // namespace

void AIBikeDriver::OnStart() {
    accelerationSensitivity *= Chance().Range(0.5f, 1.05f);
    Invoke(&AIBikeDriver::TakeBike, 1);
}

void AIBikeDriver::TakeBike() {
    motorController = Object().Get<MotorController>();
    Bike_Input = motorController->Bike_Input;
    waypoints = WaypointsSystem::instance->opponentTrackingPoints;
    totalWaypoints = int(waypoints.size());
    // The field is both upper limit and result: the default 3 becomes a value between 1 and 3.
    randomRadius = Chance().Range(1.0f, randomRadius);
}

void AIBikeDriver::OnFrame() {
    if (totalWaypoints == 0) return;
    if (!motorController->isDriving) {
        // The smoothed values are cleared too, so the bike does not pull away later with old
        // throttle or steering.
        Bike_Input->Steer = Bike_Input->Acceleration = steerSmooth = accelerationSmooth = 0;
        return;
    }
    Aim();
    Drive();
    if (distanceToTarget < waypointSwitchDistance) {
        passed_ = waypoints[currentWaypoint];
        // The remainder wraps the last waypoint round to the first for the next lap.
        currentWaypoint = (currentWaypoint + 1) % totalWaypoints;
    }
}

void AIBikeDriver::Aim() {
    const SceneObject& bike = Object();
    const Vec3 waypoint = waypoints.at(currentWaypoint)->Position();
    const Vec3 aside = ProjectOnPlane(waypoint - bike.Position(), bike.Forward());
    const bool isToTheRight = SignedAngle(bike.Up(), aside, bike.Forward()) < 0;
    targetpoint = waypoint + WorldRight * (isToTheRight ? randomRadius : -randomRadius);

    distanceToTarget = glm::distance(bike.Position(), targetpoint);
    directionToMovePosition = Normalized(targetpoint - bike.Position());
    angle = SignedAngle(bike.Forward(), directionToMovePosition, WorldUp);
}

void AIBikeDriver::Drive() {
    const bool isFar = distanceToTarget > targetForwardDistance;
    if (isFar && glm::dot(Object().Forward(), directionToMovePosition) > 0 && motorController->HasLapsLeft()) {
        // The throttle only builds up here. A rayAccelerationInput of 0.3 slows its opening to 70
        // percent of the usual rate.
        accelerationSmooth =
            Clamp01(accelerationSmooth + (1 - rayAccelerationInput) * Time::Delta() * accelerationSensitivity);
    }
    // A target 9 degrees to the right asks for half lock, before the sensors' share is added. Near
    // the target the steering eases back to straight.
    steerSmooth = Lerp(steerSmooth, isFar ? angle / FullLockAngle + raySteerInput : 0, SteerEasing * Time::Delta());

    Bike_Input->BrakeBack = MustBrake();
    // Braking leaves accelerationSmooth untouched, so the throttle returns at its former level
    // once the brake is released.
    Bike_Input->Acceleration = Bike_Input->BrakeBack ? 0 : accelerationSmooth;
    Bike_Input->Steer = Clamp(steerSmooth, -1, 1);
}

bool AIBikeDriver::MustBrake() const {
    if (!brakeTargetZone) return false;
    const BrakeTargetZone& zone = *brakeTargetZone;
    return glm::distance(Object().Position(),
                         zone.Object().Position())<zone.TargetBrakeDistance&& float(motorController->BikeSpeed)>
        zone.TargetVelocity;
}

void AIBikeDriver::OnTriggerEnter(Collider& other) {
    if (auto* zone = other.Object().Find<BrakeTargetZone>()) brakeTargetZone = zone;
}

void AIBikeDriver::OnTriggerExit(Collider& other) {
    // Only leaving the current zone clears it: when zones overlap, entering the second and then
    // leaving the first keeps the second.
    if (brakeTargetZone == other.Object().Find<BrakeTargetZone>()) brakeTargetZone = nullptr;
}

}  // namespace kd
