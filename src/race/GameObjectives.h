#pragma once

#include "foundation/data/LevelObjective.h"

namespace kd {

/// The objectives of the current race. They belong to the level tables, so their marks last until they are reset.
class GameObjectives {
public:
    LevelObjectives ActiveObjectives;

    void AddObjective(std::shared_ptr<LevelObjective> objective);
    /// Resets the objectives, then lets go of them.
    void ClearObjective();
    void ResetObjective();

    bool IsHasObjectiveType(ObjectiveType type) const;
    /// Whether an opponent can beat the player: there is a position, duel or knockout objective.
    bool IsContestForPlaces() const;
    /// Judges the last objective of the type, and stores the result in it.
    /// `value` is the lap counter for FinishTheRace, and the 1-based position for every other type.
    bool ObjectiveSucceed(ObjectiveType type, float value);
    /// Marks the first objective of the type.
    void ObjectiveCompleted(ObjectiveType type);
    /// Of the first objective of the type.
    bool IsObjectiveCompleted(ObjectiveType type) const;
    /// False when there are none.
    bool IsObjectivesCompleted() const;

private:
    Objective* First(ObjectiveType type) const;
};

}  // namespace kd
