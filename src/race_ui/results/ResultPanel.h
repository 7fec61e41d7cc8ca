#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "race/TracksDetails.h"

namespace kd {

class CompletePanelRotatingReward;

/// What the complete panel and the fail panel share: the race's heading, experience and time, and the needle.
class ResultPanel : public UIBase {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    /// Carries the race's tables.
    Ref<SceneObject> screenLeaderboard;
    Ref<Text> circuitNumber, circuitNumberWinning, rookieCupTextWinning;
    TracksDetails trackDetailsText, trackDetailsTextWinning;
    Ref<Text> xpsInLevel, objectiveDescription, levelFinishTimeText, levelRewardText, totalRewardText;
    Ref<SceneObject> btn2xReward;
    Ref<CompletePanelRotatingReward> completePanelRotatingReward;

    bool IsModeTextCheck() const;
    /// Posts the experience and the driven distance to the online leaderboards.
    static void PostLeaderboardValues();

protected:
    /// The circuit's number and names, on both screens.
    void ShowCircuit();
    /// The player's own place and the race table, wherever the panel has them.
    void BuildRaceTables();
    int RaceExperience() const;
    static std::string FinishTime();
    static std::string LevelObjectiveText();
    /// Adds them, saves, and has the coin labels refreshed.
    void PayCoins(int coins);
};

}  // namespace kd
