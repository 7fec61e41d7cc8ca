#pragma once

#include "foundation/data/SharedParts.h"

namespace kd {

/// Progress toward one cup's trophy. A copy has a count of its own but shares the level flags.
struct TrophieCup {
    int Trophies = 0;
    /// One flag for each level of the cup.
    std::shared_ptr<std::vector<bool>> level = std::make_shared<std::vector<bool>>();

    TrophieCup() = default;
    TrophieCup(std::vector<bool> levels, int trophies);

    bool IsLevelLengthSet() const { return !level->empty(); }
    /// How many levels are complete.
    int TrophieProgress() const;
    bool CheckLevelCompletion() const;
    /// Turns a complete cup into a trophy and starts it over.
    void UpdateTrophieCounter();
    void ResetLevel();
    /// A level beyond the cup is ignored.
    void CompleteTrophieLevel(int index, bool status);

    KD_FIELDS(Trophies, level)
};

}  // namespace kd
