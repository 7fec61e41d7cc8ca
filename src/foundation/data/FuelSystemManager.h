#pragma once

#include "foundation/Singleton.h"

namespace kd {

/// Charges races for fuel, and refills the tank by the wall clock, also for the time that the game was closed.
/// The tank itself is in GameSaveData; nothing here saves it.
class FuelSystemManager : public Singleton<FuelSystemManager> {
public:
    /// Raised whenever the tank is charged or filled.
    static inline Event<> FuelChanged;

    /// The time that one unit takes to come back.
    float fuelRewardTimeInSec = 300;
    /// "mm:ss" to the next unit.
    std::string timer;
    /// Races are free and the tank stays full.
    bool isUnlimitedFuel = false;

    /// False when fuel is unlimited. The caller checks for an empty tank.
    bool SubtractFuel(int amount);
    void RewardFuel(int amount);
    /// For a day, and then to the end of that run.
    void SetUnlimitedFuel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetFuel(int units);
    void CheckRefill();
    void RestartIntervalIfOver();
};

}  // namespace kd
