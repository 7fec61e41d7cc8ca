#pragma once

#include "progression/ChampionLevelSelection.h"

namespace kd {

/// The elimination series' rounds. No screen opens it: a series starts straight from mode selection.
class EliminationLevelSelection : public SeriesLevelList {
public:
    EliminationModeLevelData& eliminationLevelData = Shared<EliminationModeLevelData>();
    EliminationLevelSaveStatus& eliminationLevelSaveStatus = Shared<EliminationLevelSaveStatus>();

    void SetCurrentLevelStats(int level) override;
    void PlayLevel(int number) override;
    int ObjectivePoint(int level) const { return currentLevel < LevelsPerCup ? level : 0; }

private:
    const levelData& Round(int index) const override { return eliminationLevelData.LevelsData.at(index); }
};

}  // namespace kd
