/*
 * Writes to the shared tuning itself, so each level start works from the values the last one left.
 */
#include "race/ai/AIProgressionHandler.h"

#include "foundation/Channels.h"

namespace kd {

void AIProgressionHandler::OnEnable() {
    Listen(Shared<OnLevelStarted>().GameEvent, &AIProgressionHandler::HandleLevelStarted);
}

void AIProgressionHandler::HandleLevelStarted(const LevelStartEventData& start) {
    const auto level = float(start.LevelNumber);
    // At level 0 the bracket is 0, which gives the base speed. At level 10, coming from 137, it
    // gives 137 + 133 * 0.181, about 161.
    _aiInputs.topSpeed = _baseSpeed + (_maxSpeed - _aiInputs.topSpeed) * (1 - std::exp(-_speedGrowthRate * level));
    _aiInputs.aIRpm += _rpmGrowthRate * level;
    _aiInputs.steerHandling += _steeringGrowthRate * level;
    _aiInputs.stiffness += _brakesGrowthRate * level;
    Log::Info("{}levelNumber!!!!!!!!!!!!!", start.LevelNumber);
}

}  // namespace kd
