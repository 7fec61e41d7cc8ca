#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Fields.h"

namespace kd {

/// The player's settings, profile, fuel, experience and calendar. Times are DateTime text, empty for "never".
struct GameSaveData {
    static constexpr const char* SaveName = "GameSaveData";
    static constexpr int CalendarDays = 28;
    static constexpr int TopLicense = 5;

    struct SeasonPassSaveData {
        struct OpponentStats {
            std::string opponentName;
            int opponentId = 0;
            bool isKnockedOut = false;

            KD_FIELDS(opponentName, opponentId, isKnockedOut)
        };

        int seasonPassRacesCompleted = 0;
        int maxSeasonPassRaces = 0;
        std::vector<OpponentStats> opponents;

        SeasonPassSaveData() = default;
        explicit SeasonPassSaveData(int opponentCount) : maxSeasonPassRaces(3), opponents(opponentCount) {}

        KD_FIELDS(seasonPassRacesCompleted, maxSeasonPassRaces, opponents)
    };

    int knockoutUnlockCounter = 0;  // videos watched
    bool isFuelSystem = true;
    bool music = true;
    bool sounds = true;
    int savedControls = 0;  // a ControlMode
    int savedThrottle = 0;  // 0 manual, 1 automatic
    int fpsSaved = 1;       // 0 for 30, 1 for 60
    int anistropicTexturesSaved = 1;
    int antiAliasSaved = 0;
    int textureResolutionSaved = 2;  // 0 low to 2 high, the other way round from Textures
    int shadowsSaved = 1;
    int savedSpeedUnits = 0;  // 0 km/h, 1 mph
    int crashImpact = 0;      // 0 off, 1 on
    int languageSelected = 0;
    int playersAge = 10;
    int licenseCategory = 0;
    int region = 0;  // a CountryNames value
    /// Empty until the country has been looked up.
    std::string persistentRegion;
    std::string CountryName;
    int cash500Counter = 0, cash750Counter = 0, cash1000Counter = 0, cash1500Counter = 0;  // videos watched
    bool radars = true;
    bool guides = true;
    bool guidelines = true;
    float musicVolume = 1, soundVolume = 1, engineVolume = 1, masterVolume = 1;
    float sensitivityButtons = 0.5f, sensitivityTilt = 0.5f, sensitivitySwipe = 0.5f;
    float screenResolutionSaved = 0.8f;
    float drivenDistance = 0;
    /// Scaled seconds. A float would stop taking a frame's time after some days of play.
    double playTime = 0;
    DeviceTier currentDeviceTier = DeviceTier::High;
    std::string playerGender = "Male";
    int maxFuel = 10;
    std::string previousUnlimitedTime;
    /// The start of the refill interval that is running.
    std::string previousFuelTime;
    int Fuel = 0;
    int xP = 0;
    std::vector<bool> dailyRewardCollectedCheck = std::vector<bool>(CalendarDays);
    /// The calendar's reference date.
    std::string previousDateTime;
    int days = 0;
    int availableDaysReward = 0;
    int sessionCount = 0;
    /// The date of the first start.
    std::string previousSessionDateTime;
    int sessionChanged = 0;
    bool isSeasonPassEvent = false;
    int seasonPassEventsCompleted = 0;
    SeasonPassSaveData seasonPassSavedData;
    bool cash_500 = false, cash_750 = false, cash_1000 = false, cash_1500 = false;  // claimed

    /// Puts every index and list of a loaded record within its bounds.
    void BringIntoRange();

    KD_FIELDS(knockoutUnlockCounter, isFuelSystem, music, sounds, savedControls, savedThrottle, fpsSaved,
              anistropicTexturesSaved, antiAliasSaved, textureResolutionSaved, shadowsSaved, savedSpeedUnits,
              crashImpact, languageSelected, playersAge, licenseCategory, region, persistentRegion, CountryName,
              cash500Counter, cash750Counter, cash1000Counter, cash1500Counter, radars, guides, guidelines, musicVolume,
              soundVolume, engineVolume, masterVolume, sensitivityButtons, sensitivityTilt, sensitivitySwipe,
              screenResolutionSaved, drivenDistance, playTime, currentDeviceTier, playerGender, maxFuel,
              previousUnlimitedTime, previousFuelTime, Fuel, xP, dailyRewardCollectedCheck, previousDateTime, days,
              availableDaysReward, sessionCount, previousSessionDateTime, sessionChanged, isSeasonPassEvent,
              seasonPassEventsCompleted, seasonPassSavedData, cash_500, cash_750, cash_1000, cash_1500)
};

}  // namespace kd
