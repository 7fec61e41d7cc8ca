#pragma once

#include "foundation/Scene_Type.h"
#include "foundation/data/GameEnums.h"
#include "foundation/data/TrophieCup.h"

namespace kd {

inline constexpr int LevelsPerCup = 10;

/// The player's progress in one mode.
struct NewModeStats {
    struct LevelsData {
        std::string objective;
        int finishRaceOn = 0;
        bool isObjectiveComplete = false;

        KD_FIELDS(objective, finishRaceOn, isObjectiveComplete)
    };

    GameModes gameMode = GameModes::NONE;
    bool IsModeLocked = false;
    std::vector<LevelsData> levels;
    /// One more than the number of levels once the last is won.
    int TotalLevelUnlocked = 0;

    int GetTotalLevelUnlocked() const { return std::min(TotalLevelUnlocked, int(levels.size())); }

    KD_FIELDS(gameMode, IsModeLocked, levels, TotalLevelUnlocked)
};

struct WinStats {
    float BestTime = 0;

    KD_FIELDS(BestTime)
};

/// An entry of the older mode list.
struct ModeStats {
    Modes CurrentMode = Modes::NONE;
    /// Despite its name, true once videos have unlocked the mode.
    bool IsModeLocked = false;
    int TotalLevelUnlocked = 0;
    int numberOfWins = 0;
    int numberOfLoses = 0;
    GameObjectives* Objectives = nullptr;
    std::vector<WinStats> winStat;
    int maxStats = 0;

    KD_FIELDS(CurrentMode, IsModeLocked, TotalLevelUnlocked, numberOfWins, numberOfLoses, Objectives, winStat)
};

struct GameControls {
    AccelerationTypes AccelerationType = AccelerationTypes::MANUAL_RACE;
    kd::ControlMode ControlMode = kd::ControlMode::swipe;

    KD_FIELDS(AccelerationType, ControlMode)
};

/// Each in 0..1.
struct SfxVolume {
    float SoundVolume = 0, MusicVolume = 0, EngineVolume = 0, MasterVolume = 0;

    KD_FIELDS(SoundVolume, MusicVolume, EngineVolume, MasterVolume)
};

/// The saved state of the game around the races. The asset file is a new player's. No shared part is ever null.
struct GameData {
    static constexpr const char* AssetFile = "data/new_player.json";
    static constexpr const char* SaveName = "GameData";

    std::string PlayerName = "Player001";
    /// The scene that was last asked for.
    Scene_Type Current_SceneType = Scene_Type::Splash;
    // The selected entries of the two lists. After a load they are copies, until a mode is selected again.
    std::shared_ptr<NewModeStats> CurrentGameModeStats = std::make_shared<NewModeStats>();
    std::shared_ptr<ModeStats> CurrentModeStats = std::make_shared<ModeStats>();
    std::vector<std::shared_ptr<ModeStats>> ModeStatsList;
    /// Entry 0 is the career.
    std::vector<std::shared_ptr<NewModeStats>> NewModes;
    int TotalCoins = 0;
    int TournamentPasses = 0;
    CategoryClass currentCup = CategoryClass::None;
    bool IsTutorial = false;
    bool IsMenuTutorial = false;
    int TutorialStepCount = 0;
    /// Shared with GameplayData.
    std::shared_ptr<GameControls> ControlSetting = std::make_shared<GameControls>();
    SfxVolume AudioVolume;
    RewardType CurrentRewardType = RewardType::Reward2x;
    bool AllGameUnlocked = false;
    bool DailyMissionUnlocked = false;
    int DailyMissionDayID = 0;
    std::string DailyMissionTime;
    bool DailyRewardReceived = false;
    bool PreviousDayRewardReceived = false;
    bool DR_NextDayRewardReceived = false;
    bool DR_NextDayRewardAvailable = false;
    int DR_DayRewardNumber = 0;
    int DR_MAXDayRewardNumber = 7;
    int DR_UnlockDayNumber = 6;
    int DR_NextDayRewardNumber = 0;
    int BonusLevelTileDifference = 10;
    bool BonusLevelAvailable = false;
    std::string BonusMissionTime;
    bool BonusNotificationSet = false;
    TrophieCup RookieTrophies, AmateurTrophies, StateTrophies, NationalTrophies, WorldTrophies;

    /// The first entry of the mode, or null.
    std::shared_ptr<NewModeStats> FindMode(GameModes mode) const;
    /// None counts as Rookie.
    TrophieCup& TrophiesOf(CategoryClass cup);

    // For a save from before the mode existed.
    void AddNewEliminationMode();
    void AddNewLeaderboardMode();
    void AddNewSeasonpassMode();
    /// Starts the season over.
    void IsLockSeasonpassMode();

    /// Marks an entry of the older list as unlocked by videos.
    void UnlockMode(Modes mode);
    /// Whether the unlock by videos is still on offer.
    bool GetModeStatus(Modes mode) const;
    void UnlockNewMode(GameModes mode);
    /// Whether the mode is unlocked.
    bool GetModeStatus(GameModes mode) const;

    /// Sets the cup and the licence from the career's progress.
    void SetCupsStatus();
    /// Whether the selected mode stands at the first level of a new cup.
    bool SetLicense() const;
    bool CheckCampaignLevelsUnlocked() const;
    void UnlockCampaignLevels();

    bool DailyMissionIsActive() const { return DR_DayRewardNumber >= DR_UnlockDayNumber; }
    bool DailyMissionTimeAvailable() const { return !DailyMissionTime.empty(); }
    bool BonusTimeAvailable() const { return !BonusMissionTime.empty(); }

    /// Gives a loaded record every mode, level and flag that a new player's has, and keeps all that is valid.
    void BringIntoRange(const GameData& newPlayer);
    void Check(const JsonValue& json) const;

    KD_FIELDS(PlayerName, Current_SceneType, CurrentGameModeStats, CurrentModeStats, ModeStatsList, NewModes,
              TotalCoins, TournamentPasses, currentCup, IsTutorial, IsMenuTutorial, TutorialStepCount, ControlSetting,
              AudioVolume, CurrentRewardType, AllGameUnlocked, DailyMissionUnlocked, DailyMissionDayID,
              DailyMissionTime, DailyRewardReceived, PreviousDayRewardReceived, DR_NextDayRewardReceived,
              DR_NextDayRewardAvailable, DR_DayRewardNumber, DR_MAXDayRewardNumber, DR_UnlockDayNumber,
              DR_NextDayRewardNumber, BonusLevelTileDifference, BonusLevelAvailable, BonusMissionTime,
              BonusNotificationSet, RookieTrophies, AmateurTrophies, StateTrophies, NationalTrophies, WorldTrophies)
};

}  // namespace kd
