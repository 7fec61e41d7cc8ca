#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace kd {

class AIBikeControlInput;
class AISensorHandler;
class BikeControl;

/// Rides a bike from waypoint to waypoint: every computer rider's, and the player's after the finish.
class BikeAIDriver : public Component {
public:
    Ref<SceneObject> targetPositionTranform;
    Ref<AIBikeControlInput> BikeInput;
    Ref<BikeControl> bike_controller;
    Ref<AISensorHandler> AISensor;
    /// The look-ahead point that the bike steers for.
    Vec3 nextTargetPosition{0};
    std::vector<Ref<SceneObject>> TargetObjectList;
    int targetIndex = 0;
    bool RaceStartedRecently = false;
    float maxForwardValue = 1;
    float maxTurnValue = 1;
    float _speedModifier = 0;
    /// The bike was stranded and is being put back.
    bool resetSequenceInProgress = false;
    float forwardAmount = 0;
    float turnAmount = 0;
    bool TargetInFront = false;
    bool canBrake = false;
    float stoppingDistance = 1;
    float reverseDistance = 25;
    float dot = 0;
    float angleToDir = 0;
    Vec3 dirToMovePosition{0};
    Vec3 dirToMoveNextPosition{0};
    /// Trackside spots for the camera after the finish, oldest first.
    std::vector<Ref<SceneObject>> CameraViewPositions;
    std::string expected_target_source;
    Vec3 targetPosition{0};

    /// The target volume of this name reports that the bike has entered it.
    void UpdateAITargets(const std::string& change_source);
    void SetInitialTargets();
    void SetTargetPosition(SceneObject& target);
    void SetNextTargetPosition(const SceneObject& target);
    void DisableRecentRaceStartedBehaviour() { RaceStartedRecently = false; }
    /// The oldest spot collected; null while there is none.
    SceneObject* GetRandomTrackCameraView() const;
    void SetTargetList(std::vector<Ref<SceneObject>> targets);
    void ResetAIPosition();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void HandleRaceStarted();
    void HandleRespawned(SceneObject& point);
    void AimAt(int index);
    int LookAheadIndex() const;
    void CollectCameraSpot();
    float ChooseThrottle(float distance);
    float ChooseSteering() const;
    void RecoverIfStranded();
    void KeepVictoryLapPace();

    float timeWithoutTarget_ = 0;
};

}  // namespace kd
