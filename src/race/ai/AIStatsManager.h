#pragma once

#include "platform/scene/Component.h"
#include "race/ai/OpponentTuning.h"

namespace kd {

class BikeControl;

/// Gives a computer rider's bike the tuning of the level when the race starts.
class AIStatsManager : public Component {
public:
    std::vector<BikeInputVariables> levelBasedAI = Shared<OpponentTuning>().levels;
    Ref<BikeControl> bike_controller;

private:
    void OnEnable() override;
    void HandleRaceStarted();
};

}  // namespace kd
