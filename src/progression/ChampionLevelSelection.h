#pragma once

#include "progression/LevelList.h"

namespace kd {

/// The rounds of a series. Mode selection has prepared the newest, and that one is raced whichever button is chosen.
class SeriesLevelList : public LevelList {
public:
    virtual void SetCurrentLevelStats(int level);
    void SelectLevel(int id);
    void LoadSelectedLevel();
    /// An empty tank does not stop it.
    virtual void PlayLevel(int number) { StartLevel(number); }

protected:
    virtual const levelData& Round(int index) const = 0;

private:
    void RecordObjective(int id);
};

/// The championship's rounds, shown over mode selection.
class ChampionLevelSelection : public SeriesLevelList {
public:
    ChampionModeLevelData& championLevelData = Shared<ChampionModeLevelData>();

private:
    const levelData& Round(int index) const override { return championLevelData.LevelsData.at(index); }
};

}  // namespace kd
