#pragma once

#include "foundation/data/LevelTables.h"
#include "platform/ui/Sprite.h"
#include "progression/ClassMissMatch.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/results/ResultPanel.h"

namespace kd {

class Button;
class EventEmitter;
class Image;

/// The results of a passed race: the winning screen over the podium, the tables, and what each mode adds to the
/// grants that race control has made.
class LevelCompletePanel : public ResultPanel {
public:
    /// Coins, and the factor that the video offer shows beside them.
    struct Prize {
        int coins;
        int multiplier;
    };

    ChampionLevelSaveStatus& championLevelSaveStatus = Shared<ChampionLevelSaveStatus>();
    ChampionModeLevelData& championModeLevelData = Shared<ChampionModeLevelData>();
    EliminationLevelSaveStatus& eliminationLevelSaveStatus = Shared<EliminationLevelSaveStatus>();
    EliminationModeLevelData& eliminationModeLevelData = Shared<EliminationModeLevelData>();
    SeasonpassSaveStatus& seasonpassSaveStatus = Shared<SeasonpassSaveStatus>();

    Ref<SceneObject> winningScreen, leaderboardPanel, championStandingPanel, championStandingButton, raceTime;
    /// Leads to the next level.
    Ref<Button> MainMenuBtn;
    Ref<Button> leaderboardBtn, LevelsButton;
    Ref<SceneObject> RestartButton, GoToMenuButton;
    Ref<Text> cupText, levelFinishTimeTextTmp;
    Ref<Text> currentReward, raceRewardText, reward2x;
    /// Each of the first two is hidden with its parent where no passes are paid.
    Ref<Text> passesText, tournamentPassesRewarded, tournamentPassesEarned;
    Ref<Image> rewardMultiplierImg, watchVideoXImg, objectiveStatusImg;
    /// By multiplier, from 2X to 5X.
    std::array<Sprite, 4> multiplierSprites;
    Sprite statusComplete, statusIncomplete;
    std::vector<Ref<SceneObject>> fuelIcons;
    ClassMissMatch classMissMatchPopup;
    std::vector<TutorialObjects> tutorialObjects;
    Ref<EventEmitter> podiumSoundEmitter;
    bool isStandingLeaderboard = false;
    /// Raised once a race, when the series' records hold its result: the moment for the season pass's bracket.
    Event<> resultsRecorded;

    void HandleGameStateChanged(GameState state) override;
    void ShowLeaderboardScreen();
    /// Swaps the round's table for the championship's standings, or back.
    void ChampionStanding();
    void ChangePodiumState();
    void PodiumSound();
    void StopPodiumSound();
    void LoadNextLevel();
    void ShowMissMatchPopup();

    /// Whether this career level's bike is still to be won.
    bool CheckIfBikeRewardAvailable();
    bool CheckIfBikeUpgradeTutorialAvailable() const;

    /// The reward step: shows what the race paid, and moves its series on.
    void SetRewardedAdBasedOnPosition();
    /// The panel's video has been watched.
    void DoubleLevelRewards();
    void GetDoubleReward(int amount);

private:
    void OnEnable() override;

    void ShowWinningScreen();
    void UpdateLevelCompleteStats();

    void ShowCareerReward();
    void ShowEventReward();
    void ScoreChampionshipRound();
    void AdvanceChampionship();
    void AdvanceElimination();
    void AdvanceSeasonPass();
    void ChampionLevelReward();
    void EliminationLevelReward();
    void Award(Prize prize);
    void ShowCoins(const std::string& amount);
    void ShowMultiplier(int multiplier);
    bool IsWonRaceOnShow() const;
    /// Whether the race paid anything that a video could multiply.
    bool HasVideoBonus() const;

    /// The fuel pop-up returns to this panel, and nothing may be paid or advanced again.
    bool isRewarded_ = false;
    Task podiumSoundEnd_;
};

}  // namespace kd
