/*
 * Holds what a race needs to know in one shared record, so that menu and race can pass data
 * without knowing each other. GameDataManager fills in the name, tutorial state, controls and
 * volumes after loading GameData.
 */
#pragma once

#include "foundation/data/CountryNames.h"
#include "foundation/data/GameData.h"
#include "foundation/data/QualitySetting.h"
#include "foundation/data/TrackData.h"

namespace kd {

class BikeControl;

/// The context of the next or the current race, with copies of the player's settings. Its save is never read back.
struct GameplayData {
    static constexpr const char* AssetFile = "data/gameplay.json";
    static constexpr const char* SaveName = "GameplayData";

    // Stands only until GameDataManager::SetInitialData copies the saved name over it.
    std::string PlayerName = "Belmar";
    bool IsGameplay = false;
    // What the menu opens after the race.
    bool IsShowGarage = false;
    bool IsShowUpgradePanel = false;
    bool IsTutorial = false;
    bool IsBikeUpgradeTutorialDone = false;
    int TutorialStepCount = 0;
    CountryNames MyCountryName = CountryNames::Afghanistan;
    // Not interchangeable by number with gameMode: 3 is QUICKRACE here but CHAMPIONSHIP there.
    Modes CurrentMode = Modes::NONE;
    GameModes gameMode = GameModes::NONE;
    int CurrentLevel = 0;
    float StartLap = 0;
    float TotalLaps = 0;
    std::string SceneName;
    int CurrentTrack = 0;  // a TrackNames value
    int TotalModeLevels = 0;
    float MaxRaceTime = 0;  // seconds
    float PositionToAchive = 0;
    int NumberOfOpponents = 3;
    int LevelReward = 0;
    int coinsReward = 0;
    int tournamentPassesReward = 0;
    /// Riders put out in each knockout round.
    int EliminateCounterPerTime = 1;
    /// The run's one GameObjectives.
    GameObjectives* CurrentGameObjectives;
    TrackData CurrentTrackData;
    TrackDirection CurrentTrackDirection = TrackDirection::FORWARD;
    // Separate from GameSaveData::currentDeviceTier, the one that GameDataManager::SaveDeviceTier
    // lowers.
    DeviceTier CurrentDeviceTier = DeviceTier::High;
    RaceStatus Current_RaceStatus = RaceStatus::NONE;
    /// Shared with GameData; never null.
    std::shared_ptr<GameControls> ControlSetting = std::make_shared<GameControls>();
    // A copy, unlike ControlSetting: a change here reaches GameData only through
    // GameDataManager::SaveAudioSetting.
    SfxVolume AudioVolume;
    // Its CurrentQualityNumber is cast to a DeviceTier at start-up, so it has to stay within that
    // enumeration.
    QualitySetting qualitySetting;
    Ref<BikeControl> currentPlayerBike;
    GameCompleteRewardType currentCompleteRewardType = GameCompleteRewardType::None;
    // License starts with Rookie at 0, CategoryClass with None at 0 and Rookie at 1, so a cast
    // between them is off by one.
    License currentLicense = License::Rookie;
    CategoryClass CurrentAnalyticsTrophieCup = CategoryClass::None;
    TrophieCup CurrentTrophieCup;
    CategoryClass currentCategory = CategoryClass::None;
    int currentCupProgress = 0;

    // Points CurrentGameObjectives at the shared object, which the race-type questions below
    // dereference without a null test.
    GameplayData();

    bool IsKnockOutRace() const;
    bool IsDualRace() const;

    void Check(const JsonValue& json) const;

    KD_FIELDS(PlayerName, IsGameplay, IsShowGarage, IsShowUpgradePanel, IsTutorial, IsBikeUpgradeTutorialDone,
              TutorialStepCount, MyCountryName, CurrentMode, gameMode, CurrentLevel, StartLap, TotalLaps, SceneName,
              CurrentTrack, TotalModeLevels, MaxRaceTime, PositionToAchive, NumberOfOpponents, LevelReward, coinsReward,
              tournamentPassesReward, EliminateCounterPerTime, CurrentGameObjectives, CurrentTrackData,
              CurrentTrackDirection, CurrentDeviceTier, Current_RaceStatus, ControlSetting, AudioVolume, qualitySetting,
              currentPlayerBike, currentCompleteRewardType, currentLicense, CurrentAnalyticsTrophieCup,
              CurrentTrophieCup, currentCategory, currentCupProgress)
};

}  // namespace kd
