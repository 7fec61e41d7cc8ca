#include "bike/AIBikeControlInput.h"

#include <limits>

#include "bike/BikeControl.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Scene.h"
#include "race/GameplayLevel.h"
#include "race/LapSystem.h"
#include "race/ai/AIStatsManager.h"
#include "race/ai/BikeAIDriver.h"
#include "race/ai/BikeTargetHandler.h"

namespace kd {
namespace {

constexpr float SteerStep = 0.1f;

/// What a rider gains while it is this many waypoints behind the player, or loses while it is ahead: in km/h above
/// its own pace, and in torque. Riders behind stay under the pace of the fastest bikes of the field, and riders ahead
/// ease off rather than wait, so that a lap ridden well keeps what it has won.
struct CatchUp {
    int least, most;
    float speed;
    float torque;
};
constexpr float LeaderSpeed = -15;
constexpr CatchUp CatchUps[] = {{1, 1, 3, 0.25f},
                                {2, 4, 5, 0.3f},
                                {5, 9, 7, 0.35f},
                                {10, 19, 9, 0.4f},
                                {20, std::numeric_limits<int>::max(), 10, 0.4f},
                                {-4, -1, -5, 0.1f},
                                {-9, -6, -10, 0.05f},
                                {-19, -11, LeaderSpeed, 0}};
// A leader that has no row gets a little torque back this near the finish line.
constexpr float HomeStretch = 100;
constexpr float HomeStretchTorque = 0.05f;

bool IsRookieCup() {
    return Shared<GameplayData>().CurrentAnalyticsTrophieCup == CategoryClass::Rookie;
}

}  // namespace

void AIBikeControlInput::OnCreate() {
    if (finishpoint) return;
    if (const auto* level = Scenes::FindFirst<GameplayLevel>()) finishpoint = level->FinishLine;
}

void AIBikeControlInput::OnEnable() {
    if (AIStatsManager && !IsRookieCup()) AIStatsManager->SetEnabled(true);
}

void AIBikeControlInput::OnStart() {
    BikeInputBase::OnStart();
    BikeAIDriver = Object().Find<kd::BikeAIDriver>();
}

void AIBikeControlInput::OnPhysicsStep() {
    if (finishpoint) distanceFromFinishPoint = glm::distance(Object().Position(), finishpoint->Position());
}

void AIBikeControlInput::SetInputs(float throttle, float steering, bool canBrake, float) {
    BikeControl& bike = *bikeController;
    accelFwd = std::max(throttle, 0.0f);
    accelBack = std::min(throttle, 0.0f);
    HandleMobileAcceleration();
    increamentor = Lerp(increamentor, steering, Time::Delta() * bike.SteerSensitivity);
    steer = MoveTowards(steer, increamentor, SteerStep);
    brake = canBrake;

    if (!bike.isAIPlayer) return;
    if (bike.isBoostZone) {
        boostAi(0);
    } else if (!BikeAIDriver->RaceStartedRecently && !bike.IsinBrankeZone && IsRookieCup()) {
        ImplementElasticAI(bike.bikeInputsVariables->BaseMotorRPMAdjustor - 0.1f);
    }
}

void AIBikeControlInput::boostAi(float) {
    bikeController->SetSpeedCap(bikeController->bikeInputsVariables->topSpeed + BoostZoneLift);
}

void AIBikeControlInput::ImplementElasticAI(float motorRPMAdjustor) {
    BikeControl& bike = *bikeController;
    const int gap = distanceFromPlayer;
    const int targets = BikeTargetHandler::instance ? int(BikeTargetHandler::instance->TargetPoints.size()) : 0;
    const int wholeLaps = targets > 0 ? gap / targets : 0;
    const float level = BaseMotorRPMAdjustor * float(2 - wholeLaps);
    const float topSpeed = bike.bikeInputsVariables->topSpeed;

    const auto row = std::ranges::find_if(CatchUps, [&](const CatchUp& c) { return gap >= c.least && gap <= c.most; });
    if (gap == 0) {
        MotorRPMAdjustor = motorRPMAdjustor;
    } else if (row != std::end(CatchUps)) {
        bike.SetSpeedCap(topSpeed + row->speed);
        MotorRPMAdjustor = level + row->torque;
    } else {
        bike.SetSpeedCap(topSpeed + LeaderSpeed);
        MotorRPMAdjustor = distanceFromFinishPoint <= HomeStretch ? level + HomeStretchTorque : BaseMotorRPMAdjustor;
    }
    const LapSystem* laps = bike.GetLapSystem();
    distanceFromPlayer = (laps ? laps->CurrentLaps : 1) * bike.DistanceFromPlayer;
}

}  // namespace kd
