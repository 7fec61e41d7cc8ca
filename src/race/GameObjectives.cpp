/*
 * Holds the objectives of a race and keeps the completion mark inside each one. The objectives are
 * shared with their source, so a mark set here is seen there too. Most queries go through First,
 * which takes the earliest objective of a type, while ObjectiveSucceed searches from the end.
 */
#include "race/GameObjectives.h"

#include <algorithm>

namespace kd {

void GameObjectives::AddObjective(std::shared_ptr<LevelObjective> objective) {
    ActiveObjectives.push_back(std::move(objective));
}

void GameObjectives::ClearObjective() {
    // The reset must come before the clear; afterwards there would be nothing left to loop over,
    // and old marks would carry into the next race.
    ResetObjective();
    ActiveObjectives.clear();
}

void GameObjectives::ResetObjective() {
    for (const auto& active : ActiveObjectives) active->levelObjective.IsCompleted = false;
}

bool GameObjectives::IsHasObjectiveType(ObjectiveType type) const {
    return First(type) != nullptr;
}

bool GameObjectives::IsContestForPlaces() const {
    return First(ObjectiveType::PositionRace) || First(ObjectiveType::DuelRace) || First(ObjectiveType::KnockoutRace);
}

bool GameObjectives::ObjectiveSucceed(ObjectiveType type, float value) {
    for (auto active = ActiveObjectives.rbegin(); active != ActiveObjectives.rend(); ++active) {
        Objective& objective = (*active)->levelObjective;
        if (objective.Type != type) continue;
        const bool countsLaps = type == ObjectiveType::FinishTheRace;
        // Laps must reach the target, while places must not exceed it. For a target of 2, position
        // 1 passes (1 <= 2) and position 3 fails. The mark is overwritten at each call, so a later
        // failure takes back an earlier success.
        objective.IsCompleted = countsLaps ? value >= objective.SuccessValue : value <= objective.SuccessValue;
        return objective.IsCompleted;
    }
    return false;
}

void GameObjectives::ObjectiveCompleted(ObjectiveType type) {
    if (Objective* objective = First(type)) objective->IsCompleted = true;
}

bool GameObjectives::IsObjectiveCompleted(ObjectiveType type) const {
    const Objective* objective = First(type);
    return objective && objective->IsCompleted;
}

bool GameObjectives::IsObjectivesCompleted() const {
    // all_of is true for an empty list, so a race without objectives needs this test to count as
    // not completed.
    return !ActiveObjectives.empty() &&
           std::ranges::all_of(ActiveObjectives, [](const auto& active) { return active->levelObjective.IsCompleted; });
}

Objective* GameObjectives::First(ObjectiveType type) const {
    for (const auto& active : ActiveObjectives) {
        if (active->levelObjective.Type == type) return &active->levelObjective;
    }
    return nullptr;
}

}  // namespace kd
