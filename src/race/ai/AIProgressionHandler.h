#pragma once

#include "platform/scene/Component.h"
#include "race/ai/OpponentTuning.h"

namespace kd {

struct LevelStartEventData;

/// Raises the computer riders' shared stats with the level, at each level start. One in the race scene.
class AIProgressionHandler : public Component {
public:
    BikeInputVariables& _aiInputs = Shared<OpponentTuning>().shared;
    float _speedGrowthRate = 0.02f;
    float _rpmGrowthRate = 0.013f;
    float _steeringGrowthRate = 0.8f;
    float _brakesGrowthRate = 22;
    float _maxSpeed = 270;
    float _baseSpeed = 137;

private:
    void OnEnable() override;
    void HandleLevelStarted(const LevelStartEventData& start);
};

}  // namespace kd
