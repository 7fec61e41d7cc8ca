/*
 * Refills the player's fuel over time, spends it and keeps the countdown text. Refilling works
 * from saved clock times instead of frame time, so time spent outside the game counts as well.
 * Data must have loaded the game record before the start, and each change of fuel goes through
 * SetFuel, which clamps it and raises FuelChanged.
 */
#include "foundation/data/FuelSystemManager.h"

#include "foundation/data/Data.h"
#include "platform/device/Device.h"

namespace kd {
namespace {

constexpr double SecondsPerDay = 24 * 60 * 60;

/// A time that is missing or unreadable counts as long ago.
double SecondsSince(const std::string& time) {
    return Shared<Device>().Now() - DateTime::Parse(time).value_or(DateTime());
}

}  // namespace

void FuelSystemManager::OnCreate() {
    if (!Instance) Singleton::OnCreate();
}

void FuelSystemManager::OnStart() {
    isUnlimitedFuel = SecondsSince(Data::gameSaveData.previousUnlimitedTime) < SecondsPerDay;
    CheckRefill();
}

void FuelSystemManager::OnFrame() {
    if (Data::gameSaveData.Fuel != Data::gameSaveData.maxFuel && !isUnlimitedFuel) CheckRefill();
}

void FuelSystemManager::CheckRefill() {
    const int capacity = Data::gameSaveData.maxFuel;
    // Adding a full capacity always fills the tank, because SetFuel clamps the sum.
    if (isUnlimitedFuel) return RewardFuel(capacity);

    const double elapsed = SecondsSince(Data::gameSaveData.previousFuelTime);
    const double intervals = elapsed / fuelRewardTimeInSec;
    // A unit that is due restarts the interval, so the countdown is never negative.
    const auto left = std::int64_t(fuelRewardTimeInSec - (intervals >= 1 ? 0 : elapsed));
    timer = fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);

    if (intervals < 1) return;
    // With an interval of 600 seconds, 1500 elapsed seconds make 2.5 intervals and give 2 units.
    // The cap comes before the cast, as a missing time yields a huge count.
    RewardFuel(int(std::min<double>(intervals, capacity)));
    // Without the restart, the same elapsed time would be rewarded again in the next frame.
    RestartIntervalIfOver();
}

void FuelSystemManager::RestartIntervalIfOver() {
    std::string& start = Data::gameSaveData.previousFuelTime;
    if (!isUnlimitedFuel && SecondsSince(start) >= fuelRewardTimeInSec) start = Shared<Device>().Now().ToString();
}

bool FuelSystemManager::SubtractFuel(int amount) {
    const GameSaveData& save = Data::gameSaveData;
    if (!save.isFuelSystem) return true;
    if (isUnlimitedFuel) return false;

    // The interval is not renewed while the tank is full, so its start may be long past;
    // unrenewed, it would refund the spent unit at once.
    if (save.Fuel == save.maxFuel) RestartIntervalIfOver();
    SetFuel(save.Fuel - amount);
    return true;
}

void FuelSystemManager::RewardFuel(int amount) {
    SetFuel(Data::gameSaveData.Fuel + amount);
}

void FuelSystemManager::SetUnlimitedFuel() {
    Data::gameSaveData.previousUnlimitedTime = Shared<Device>().Now().ToString();
    isUnlimitedFuel = true;
    RewardFuel(Data::gameSaveData.maxFuel);
}

void FuelSystemManager::SetFuel(int units) {
    Data::gameSaveData.Fuel = Clamp(units, 0, Data::gameSaveData.maxFuel);
    FuelChanged.Raise();
}

}  // namespace kd
