/*
 * Points the bike at an entry of this component's own list, so the list must not be resized or
 * destroyed while the bike uses it.
 */
#include "race/ai/AIStatsManager.h"

#include "bike/BikeControl.h"
#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"

namespace kd {

void AIStatsManager::OnEnable() {
    Listen(Shared<OnRaceStarted>().GameEvent, &AIStatsManager::HandleRaceStarted);
}

void AIStatsManager::HandleRaceStarted() {
    BikeControl& bike = *bike_controller;
    if (!bike.isAIPlayer) return;
    const int level = bike.gameplayData.CurrentLevel;
    // Levels past the end share the last entry: with 5 entries, level 9 gets entry 4.
    bike.bikeInputsVariables = &levelBasedAI[Clamp(level, 0, int(levelBasedAI.size()) - 1)];
    bike.SetSpeedCap(bike.bikeInputsVariables->topSpeed);
    Log::Info("{}", level);
}

}  // namespace kd
