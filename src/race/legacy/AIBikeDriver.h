#pragma once

#include "bike/legacy/MotorController.h"
#include "race/legacy/SensorManager.h"

namespace kd {

class BrakeTargetZone;

/// The computer rider of the older bike: it heads for one waypoint after another, a little to the side of each.
class AIBikeDriver : public Component, public IDriveSensor, public ICurrentTrackPosition {
public:
    float raySteerInput = 0;
    float rayAccelerationInput = 0;
    // Each rider draws a value of their own from these two.
    float accelerationSensitivity = 1;
    float randomRadius = 3;
    /// Nearer to the target than this, it neither steers nor adds throttle.
    float targetForwardDistance = 15;
    float waypointSwitchDistance = 3;

    std::vector<Ref<SceneObject>> waypoints;
    int totalWaypoints = 0;
    int currentWaypoint = 0;
    Vec3 targetpoint{0};
    float distanceToTarget = 0;
    Vec3 directionToMovePosition{0};
    float angle = 0;  // to the target, positive to the right
    float accelerationSmooth = 0;
    float steerSmooth = 0;
    Ref<BrakeTargetZone> brakeTargetZone;
    Ref<MotorController> motorController;
    std::shared_ptr<BikeInput> Bike_Input;

    float& RaySteerInput() override { return raySteerInput; }
    float& RayAccelerationInput() override { return rayAccelerationInput; }
    /// The waypoint that it passed last.
    SceneObject* CurrentTrackPosition() const override { return passed_.Get(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeBike();
    void Aim();
    void Drive();
    bool MustBrake() const;

    Ref<SceneObject> passed_;
};

}  // namespace kd
