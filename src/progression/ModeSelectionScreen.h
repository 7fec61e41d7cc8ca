#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/ModeTables.h"
#include "foundation/data/PlayerNames.h"

namespace kd {

class Button;

/// Lists the modes, applies each one's unlock rule, charges its entry and prepares its first race.
class ModeSelectionScreen : public UIBase {
public:
    struct ModeButtons {
        GameModes modeIs = GameModes::NONE;
        /// Carries a UIBase that loops while the mode is chosen.
        Ref<Button> modeBtn;
        Ref<SceneObject> selectedState, staticObject, animatingObject;
        /// Optional: what the screen tells of the mode while it is chosen, and its mark while it cannot be entered.
        Ref<SceneObject> details, lockMark;
        /// How to open the mode, told when its locked card is tapped.
        std::string lockedText;
    };

    GameplayData& gameplayData = Shared<GameplayData>();
    PlayerNames& playerNames = Shared<PlayerNames>();
    KnockOutLevelData& knockOutLevelData = Shared<KnockOutLevelData>();
    QuickRaceLevelData& quickRaceLevelData = Shared<QuickRaceLevelData>();
    ChampionModeLevelData& championModeLevelData = Shared<ChampionModeLevelData>();
    EliminationModeLevelData& eliminationModeLevelData = Shared<EliminationModeLevelData>();
    ChampionLevelSaveStatus& championLevelSaveStatusData = Shared<ChampionLevelSaveStatus>();
    EliminationLevelSaveStatus& eliminationLevelSaveStatus = Shared<EliminationLevelSaveStatus>();
    SeasonpassSaveStatus& seasonpassSaveStatus = Shared<SeasonpassSaveStatus>();

    /// Entry i belongs to mode i + 1.
    std::vector<ModeButtons> modesBtns;
    /// The one mode of the older list that is on the screen.
    ModeButtons quickRaceBtn;
    // The older list's buttons, each optional.
    Ref<Button> knockOutButton;
    Ref<SceneObject> campaignModeButton, pvpModeButton, campaignModeOutline, knockoutModeOutline, pvpModeOutline;

    Ref<SceneObject> knockOutVideoButton, championLevelSelection;
    Ref<SceneObject> comingSoonText, notEnoughPasses, notEnoughCoinsText, licenseRaceText;
    /// Shown a second when a locked card is tapped, with a text of its own.
    Ref<SceneObject> lockedModeText;
    /// Optional.
    Ref<Text> championPassesText;

    void HandleGameStateChanged(GameState state) override;
    /// Takes a GameModes value.
    void SelectNewMode(int modeNumber);
    void PlayNewSelectedMode();
    /// Takes a Modes value.
    void SelectMode(int modeNumber);
    void PlaySelectedMode();
    /// The play button: starts the highlighted mode, of either list.
    void PlayChosenMode();
    void LoadSelectedModeLevels();
    void MoreGames();
    /// Opens the bracket, and begins an event unless one is under way.
    void PlaySeasonPassRace();

    /// Whether the mode is locked.
    bool CheckModeStatus(GameModes mode) const;
    /// Whether videos have unlocked this mode of the older list.
    bool IsModeUnlocked(Modes mode) const;
    void CheckForModeUnlock();
    int QuickRaceFee() const { return quickRaceLevelData.LevelCompleteReward / 2; }

    void ResumeChampionMode();
    void ResumeEliminationMode();
    Routine AssignEliminationPlayerNames();
    /// Appends a saved round's player and opponents to the racers' names, at the end of the frame.
    static Routine AssignPlayerNames(const ChampionLevel& round, int opponents);

private:
    void OnEnable() override;
    void OnStart() override;
    Routine CheckModesAvailable();

    /// Whether the mode was selected; a refusal changes nothing.
    bool SetModeStatus(int modeNumber);
    bool MaySelect(const NewModeStats& mode);
    /// Whether the mode's selection took, with its own record current.
    bool IsChosen(GameModes mode) const;
    void Highlight(const ModeButtons* chosen);
    void ChampionMode();
    void SetCurrentModeValues();
    void ShowForASecond(SceneObject& message);
    void LogModeSelectionEvent(const std::string& name);

    void PlayKnockOutRace();
    void PlayQuickRace();
    Routine DisableNotEnoughCoinsText();
    void PlayChampionMode();
    void PlayEliminationRace();
    bool PayPasses();
    void RefuseEntry(std::string reason);
    void OpenCurrentMode(int levelsUnlocked);

    void ChampionModeDataAssign();
    void EliminationModeDataAssign();
    void SeasonpassModeDataAssign();
    const ChampionLevelData& currentChampionlevelData() const;
    const EliminationData& currentEliminationlevelData() const;
    void CurrentChampionLevelSelection();
    void AssignSavedPlayerNames();
    void EnterRacers(ChampionLevel& round, int opponents) const;
    Routine AssignChampionPlayerName();
    Routine AssignEliminationPlayerName();

    bool isQuickRaceChosen_ = false;
};

}  // namespace kd
