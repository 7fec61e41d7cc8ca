/*
 * Judges a reported value against the last active objective of its type, and logs when that
 * completes the whole set.
 */
#include "race/legacy/ObjectiveManager.h"

namespace kd {

void ObjectiveManager::CompleteObjective(ObjectiveType type, float successValue) {
    Objective* last = nullptr;
    for (const auto& entry : ActiveObjectives.ActiveObjectives) {
        if (entry->levelObjective.Type == type) last = &entry->levelObjective;
    }
    if (!last) return Log::Warning("Objective not found for type: {}", type);
    // A value equal to SuccessValue passes.
    if (successValue < last->SuccessValue) return;

    last->IsCompleted = true;
    Log::Info("Objective Completed: {}", last->Title);
    if (ActiveObjectives.IsObjectivesCompleted()) Log::Info("All Objectives Completed!");
}

}  // namespace kd
