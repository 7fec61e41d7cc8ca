#pragma once

#include "progression/ClassMissMatch.h"
#include "progression/LevelList.h"

namespace kd {

class ScrollView;

/// The career's fifty levels in their five cups, with the gates that stand before a start.
class LevelSelectionScreen : public LevelList {
public:
    CampaignModeDetails& campaignLevelData = Shared<CampaignModeDetails>();
    Ref<ScrollView> levelsScroller;
    ClassMissMatch classPopup;
    /// In cup order.
    std::vector<Ref<SceneObject>> cupsLockedState;

    void HandleGameStateChanged(GameState state) override;
    void SelectLevel(int id);
    /// The play button: the cup's gate, then the bike's.
    void LoadSelectedLevel();
    /// Past the gates, but not past an empty tank.
    void PlayLevel(int number);
    /// The pop-up's button.
    void ClosePopop();
    /// Whether the bike's class reaches the chosen level's cup.
    bool CanPlayLevel() const;
    void ChooseModeData();

    // For the older mode list.
    void ChooseLevelData();
    void SetCurrentModeValues();
    static Routine EnableLock(Ref<SceneObject> lock);

private:
    void OnStart() override;

    int Unlocked() const { return gameData.CurrentGameModeStats->GetTotalLevelUnlocked(); }
    int OpenCups() const;
    bool IsEarned(CategoryClass cup) const;
    void SetCupsStatus();
    void SetCurrentLevelStats(int level);
    void GetSnapToPositionToBringChildIntoView();
    void SelectCurrentCup();
    void EnterCup(CategoryClass cup);
};

/// A level's button in its cup.
class CupLevelObjective : public Component {
public:
    Ref<LevelSelectionScreen> levelSelectionScript;

    void SelectLevel(int levelNumber) { levelSelectionScript->SelectLevel(levelNumber); }
};

}  // namespace kd
