#pragma once

#include "platform/scene/Component.h"
#include "race/GameObjectives.h"

namespace kd {

/// An older judge of the race's objectives, for which more is always better.
class ObjectiveManager : public Component {
public:
    GameObjectives& ActiveObjectives = Shared<GameObjectives>();

    void AddObjective(std::shared_ptr<LevelObjective> objective) {
        ActiveObjectives.AddObjective(std::move(objective));
    }
    /// Leaves their marks as they are.
    void ClearCurrentObjectives() { ActiveObjectives.ActiveObjectives.clear(); }
    void ResetObjectives() { ActiveObjectives.ResetObjective(); }
    /// Marks the last objective of the type, if the value reaches its own.
    void CompleteObjective(ObjectiveType type, float successValue);
};

}  // namespace kd
