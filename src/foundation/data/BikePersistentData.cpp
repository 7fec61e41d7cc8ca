/*
 * Fills the garage's stat bars from a catalogue bike, applies upgrade steps to it and validates
 * the catalogue as it was read from JSON. An upgrade changes the bike in memory, copies the new
 * stat into the saved entry of the current bike and asks for a save, so the two stay equal. The
 * checks guarantee what the rest relies on, such as maxima above 0 for the division behind each
 * bar.
 */
#include "foundation/data/BikePersistentData.h"

#include <set>

#include "foundation/data/Checks.h"
#include "foundation/data/Data.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/BikeUpgrades.h"

namespace kd {
namespace {

/// The career's last reward is bike 20.
constexpr std::size_t FewestBikes = 21;

void Show(const StatBar& bar, float stat, float maximum) {
    // The maximum must not be 0. An rpm of 1.5 with a maximum of 2 shows as 75 percent.
    const float percent = stat / maximum * 100;
    if (bar.slider) bar.slider->SetValue(percent);
    if (bar.percentageText) bar.percentageText->text = FormatGrouped(percent, 1) + "%";
}

// `stat` belongs to the bike that the setter was called on, while the save goes to the entry at
// CurBikeIndex, so call the setters on the current bike only.
void Upgrade(float& stat, float maximum, int step, float BikeSaveData::SaveData::*saved) {
    stat = BikeUpgrade::AfterStep(stat, maximum, step);
    Data::bikeSaveData.data.at(Data::CurBikeIndex).*saved = stat;
    Data::SaveAllDataAsync();
}

}  // namespace

void Bikes::SetVariables(const StatBar& accel, const StatBar& steer, const StatBar& top_Speed, const StatBar& torq,
                         Text& bikeName, Text& bikeClassText) const {
    bikeName.text = displayName;
    bikeClassText.text = ToUpper(NameOf(classCategory)) + " CLASS";
    Show(accel, rpm, maxStats.rpmMax);
    Show(steer, steerHandling, maxStats.steerMax);
    Show(top_Speed, topSpeed, maxStats.topSpeedMax);
    Show(torq, stiffness, maxStats.brakeTorqueMax);
}

void Bikes::SetRpmDifferential(int step) {
    Upgrade(rpm, maxStats.rpmMax, step, &BikeSaveData::SaveData::currentRPM);
}

void Bikes::SetSpeedDifferential(int step) {
    Upgrade(topSpeed, maxStats.topSpeedMax, step, &BikeSaveData::SaveData::currentSpeed);
}

void Bikes::SetSteerDifferential(int step) {
    Upgrade(steerHandling, maxStats.steerMax, step, &BikeSaveData::SaveData::currentSteer);
}

void Bikes::SetTorqDifferential(int step) {
    Upgrade(stiffness, maxStats.brakeTorqueMax, step, &BikeSaveData::SaveData::currentTorq);
}

void BikePersistentData::Check(const JsonValue& json) const {
    Require(data.size() >= FewestBikes, json["data"], fmt::format("expected at least {} bikes", FewestBikes));
    std::set<std::string> names;
    CheckEach(data, json["data"], [&](const Bikes& bike, const JsonValue& place) {
        // The insert reports false for a name that is already in the set.
        Require(names.insert(bike.displayName).second, place["displayName"], "another bike has this name");
        const auto checkStat = [&](const char* stat, const char* maximum, double low, double high) {
            RequireRange(place, stat, low, high);
            // The maximum may not lie below the starting stat: a topSpeed of 180 needs a
            // topSpeedMax from 180 to 260.
            RequireRange(place["maxStats"], maximum, place[stat].AsNumber(), high);
            // A stat of 0 would let a maximum of 0 through the range above.
            Require(place["maxStats"][maximum].AsNumber() > 0, place["maxStats"], "expected maxima above 0");
        };
        checkStat("rpm", "rpmMax", 0, 2);
        checkStat("steerHandling", "steerMax", 0, 15);
        checkStat("stiffness", "brakeTorqueMax", 11500, 16000);
        checkStat("topSpeed", "topSpeedMax", 120, 260);
        Require(bike.price >= 0, place, "expected a price of 0 or more");
        Require(bike.currencyUnlocking != UnlockingCurrency::Ads || bike.adsCount > 0, place, "expected an adsCount");
    });
}

}  // namespace kd
