#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/scene/Component.h"

namespace kd {

class Slider;
class Text;

/// One stat as the garage shows it.
struct StatBar {
    Ref<Slider> slider;
    Ref<Text> percentageText;
};

/// One bike of the catalogue. Its four stats include the player's upgrades once Data has loaded the saves.
struct Bikes {
    struct MaximumStats {
        float rpmMax = 0, steerMax = 0, brakeTorqueMax = 0, topSpeedMax = 0;

        KD_FIELDS(rpmMax, steerMax, brakeTorqueMax, topSpeedMax)
    };
    struct StatsPrices {
        int topSpeedMax = 0, rpmMax = 0, handling = 0, brake = 0;

        KD_FIELDS(topSpeedMax, rpmMax, handling, brake)
    };

    /// The model that the garage shows; filled in by the content.
    Template reference;
    std::string displayName;
    UnlockingCurrency currencyUnlocking = UnlockingCurrency::Coins;
    CategoryClass classCategory = CategoryClass::Rookie;
    BikesCategory category = BikesCategory::C;
    int price = 0;
    int adsCount = 0;
    float rpm = 0;            // acceleration, 0..2
    float steerHandling = 0;  // 0..15
    float stiffness = 0;      // brake torque, 11500..16000
    float topSpeed = 0;       // km/h, 120..260
    MaximumStats maxStats;
    bool canBeUpgraded = true;
    StatsPrices firstUpgradePrices, secondUpgradePrices, thirdUpgradePrices;

    void SetVariables(const StatBar& accel, const StatBar& steer, const StatBar& top_Speed, const StatBar& torq,
                      Text& bikeName, Text& bikeClassText) const;

    // Whether the stat has reached its maximum.
    bool CheckRpm() const { return rpm >= maxStats.rpmMax; }
    bool CheckSpeed() const { return topSpeed >= maxStats.topSpeedMax; }
    bool CheckSteer() const { return steerHandling >= maxStats.steerMax; }
    bool CheckTorq() const { return stiffness >= maxStats.brakeTorqueMax; }

    // Upgrade step 1, 2 or 3 of the player's current bike, which is saved at once.
    void SetRpmDifferential(int step);
    void SetSpeedDifferential(int step);
    void SetSteerDifferential(int step);
    void SetTorqDifferential(int step);

    KD_FIELDS(displayName, currencyUnlocking, classCategory, category, price, adsCount, rpm, steerHandling, stiffness,
              topSpeed, maxStats, canBeUpgraded, firstUpgradePrices, secondUpgradePrices, thirdUpgradePrices)
};

/// The bike catalogue. Its indexes are those of every save.
struct BikePersistentData : Tracked {
    static constexpr const char* AssetFile = "data/bikes.json";

    std::vector<Bikes> data;
    /// A new save starts with every bike.
    bool allBikesUnlocked = false;

    void Check(const JsonValue& json) const;

    KD_FIELDS(data, allBikesUnlocked)
};

}  // namespace kd
