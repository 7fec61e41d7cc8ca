#pragma once

#include "race_ui/results/ResultPanel.h"

namespace kd {

/// The results of a lost race, with its consolation offers.
class LevelFailPanel : public ResultPanel {
public:
    Ref<SceneObject> looserScreen;
    Ref<Text> rookieCupText, FinishTimeText;
    /// Hidden with its parent in the career and in knockouts.
    Ref<Text> levelReward2xText;
    Ref<SceneObject> objectiveStatusImg1, objectiveStatusImg2;
    /// Offers the experience bonus; `btn2xReward` shows once it is taken.
    Ref<SceneObject> btn2xRewardButton;
    /// Holds the needle and the two ways of taking its coins.
    Ref<SceneObject> consolationOffer;

    void HandleGameStateChanged(GameState state) override;
    void ShowLeaderboardScreen();
    /// The video for the experience bonus has been watched.
    void Set2xRewardData();
    /// The video for the needle's coins has been watched.
    void AddVideoRewardOnLevelFail();
    void GiveLevelFailReward(int coins);

private:
    void ShowHeading();
    void UpdateFailedReason();
    void UpdateXp();
    void UpdateFailedStatus();
};

}  // namespace kd
