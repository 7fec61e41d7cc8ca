#pragma once

#include "bike/BikeInputBase.h"

namespace kd {

class AIStatsManager;
class BikeAIDriver;

/// Smooths a computer driver's decisions into the bike's controls and, in the first cup, keeps it near the player.
class AIBikeControlInput : public BikeInputBase {
public:
    static constexpr float BoostZoneLift = 50;  // km/h

    Ref<kd::BikeAIDriver> BikeAIDriver;
    Ref<kd::AIStatsManager> AIStatsManager;
    Ref<SceneObject> finishpoint;
    float increamentor = 0;
    float distanceFromFinishPoint = 0;
    /// In waypoints, times the lap; positive when the player is ahead.
    int distanceFromPlayer = 0;

    void SetInputs(float throttle, float steering, bool canBrake, float motorRPMAdjustor);
    void boostAi(float);
    void ImplementElasticAI(float motorRPMAdjustor);
    void HandleMobileAcceleration() { ApplyManualThrottle(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace kd
