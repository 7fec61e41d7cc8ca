/*
 * Ties each of the four upgradable stats to its fields and functions through one table of member
 * pointers, so that callers handle a part without a switch. The queries apply those pointers to
 * the bike at Data::CurBikeIndex, in the catalogue or in the save.
 */
#include "progression/BikeUpgrades.h"

#include "foundation/data/Data.h"

namespace kd {

const BikeUpgrade& BikeUpgrade::Of(BikePart part) {
    using Maxima = Bikes::MaximumStats;
    using Prices = Bikes::StatsPrices;
    using Saved = BikeSaveData::SaveData;
    static constexpr std::array<BikeUpgrade, 4> Upgrades{{
        {BikePart::brake, &Bikes::stiffness, &Maxima::brakeTorqueMax, &Prices::brake, &Saved::brakeTimesUpgraded,
         &Bikes::CheckTorq, &Bikes::SetTorqDifferential, "Torque Maximum Upgraded"},
        {BikePart::handling, &Bikes::steerHandling, &Maxima::steerMax, &Prices::handling, &Saved::steerTimesUpgraded,
         &Bikes::CheckSteer, &Bikes::SetSteerDifferential, "Handling Maximum Upgraded"},
        {BikePart::speed, &Bikes::topSpeed, &Maxima::topSpeedMax, &Prices::topSpeedMax, &Saved::speedTimesUpgraded,
         &Bikes::CheckSpeed, &Bikes::SetSpeedDifferential, "Speed Maximum Upgraded"},
        {BikePart::rpm, &Bikes::rpm, &Maxima::rpmMax, &Prices::rpmMax, &Saved::rpmTimesUpgraded, &Bikes::CheckRpm,
         &Bikes::SetRpmDifferential, "RPM Maximum Upgraded"},
    }};
    // The rows must stay in the order of BikePart, whose first real part is 1. None would become
    // index -1, which at() refuses with an exception.
    return Upgrades.at(int(part) - 1);
}

float BikeUpgrade::AfterStep(float value, float limit, int step) {
    constexpr int Steps = BikeSaveData::MaxUpgradeSteps;
    // From 10 towards 16 in three steps, step 1 gives 12 and step 2 gives 14. The last step
    // returns the limit itself, so no rounding error keeps a stat just short of it.
    return step >= Steps ? limit : value + (limit - value) / Steps * float(step);
}

int& BikeUpgrade::StepsTaken() const {
    return Data::bikeSaveData.data.at(Data::CurBikeIndex).*steps;
}

bool BikeUpgrade::IsFull() const {
    // A stat may reach its maximum before its steps are used up, so either condition ends the
    // upgrades.
    return StepsTaken() >= BikeSaveData::MaxUpgradeSteps || (Data::CurrentBike().*isAtMaximum)();
}

bool CurrentBikeCanBeUpgraded() {
    const int bike = Data::CurBikeIndex;
    if (!Data::bikePersistentData) return false;
    // The index is checked before CurrentBike() is called on it.
    const bool known = bike > 0 && bike < int(Data::bikeSaveData.data.size()) && Data::CurrentBike().canBeUpgraded;
    return known && std::ranges::any_of(std::array{BikePart::brake, BikePart::handling, BikePart::speed, BikePart::rpm},
                                        [](BikePart part) { return !BikeUpgrade::Of(part).IsFull(); });
}

std::string StatFigure(float value) {
    // Rounding comes first, then the format drops a trailing zero: 12.34 gives 12.3 and 12.04
    // gives 12.
    return fmt::format("{:g}", std::round(value * 10.0) / 10);
}

}  // namespace kd
