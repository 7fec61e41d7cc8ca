#pragma once

#include "foundation/data/SharedParts.h"

namespace kd {

KD_ENUM(ObjectiveType, FinishTheRace, PositionRace, DuelRace, FinishInTop, KnockoutRace);

struct Objective {
    std::string Title;
    std::string Description;
    bool IsCompleted = false;
    float SuccessValue = 0;
    ObjectiveType Type = ObjectiveType::FinishTheRace;

    KD_FIELDS(Title, Description, IsCompleted, SuccessValue, Type)
};

/// An objective of a level. The level's table and the running race share it, so `IsCompleted` lasts until reset.
struct LevelObjective {
    Objective levelObjective;
};

using LevelObjectives = std::vector<std::shared_ptr<LevelObjective>>;

inline void ReadJson(const JsonValue& json, LevelObjective& objective) {
    ReadJson(json, objective.levelObjective);
}

}  // namespace kd
