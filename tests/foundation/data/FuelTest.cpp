/*
 * Moves a fake wall clock, in play or between two runs, and checks how much fuel the tank has
 * gained and what its timer shows. PassMinutes runs two frames after each jump so that the manager
 * can notice it.
 */
#include "support/PlayerDataTest.h"

namespace kd {
namespace {

class FuelTest : public PlayerDataTest {
protected:
    void PassMinutes(double minutes) {
        wallClock = wallClock.AddSeconds(minutes * 60);
        Frames(2);
    }
    static FuelSystemManager& Tank() { return *FuelSystemManager::Instance; }

    int& fuel = Data::gameSaveData.Fuel;
};

TEST_F(FuelTest, ANewTankIsFullAndRefillsByWholeIntervalsAlsoWhileClosed) {
    EXPECT_EQ(fuel, 10);
    PassMinutes(60);
    Tank().SubtractFuel(6);
    PassMinutes(4.5);
    EXPECT_EQ(fuel, 4) << "the hour on a full tank does not count";
    EXPECT_EQ(Tank().timer, "00:29");

    // An interval is 5 minutes. 4.5 + 9 = 13.5 minutes hold two whole ones, so 4 becomes 6; had
    // the other 3.5 been kept, the next 4 minutes would add one.
    Relaunch([&] { wallClock = wallClock.AddSeconds(9 * 60); });
    EXPECT_EQ(fuel, 6);
    PassMinutes(4);
    EXPECT_EQ(fuel, 6) << "the part of an interval that was left over is dropped";
    PassMinutes(600);
    EXPECT_EQ(fuel, 10);
}

TEST_F(FuelTest, SettingTheClockBackGivesNothingUntilItHasCaughtUp) {
    Tank().SubtractFuel(20);
    // Fuel stops at 0, and the wait grows to 5 + 20 = 25 minutes.
    PassMinutes(-20);
    EXPECT_EQ(fuel, 0);
    EXPECT_THAT(Tank().timer, testing::StartsWith("24:5"));
    PassMinutes(24);
    EXPECT_EQ(fuel, 0);
    PassMinutes(1);
    EXPECT_EQ(fuel, 1);
}

TEST_F(FuelTest, UnlimitedFuelLastsToTheEndOfTheRunInWhichItsDayEnds) {
    Tank().SubtractFuel(4);
    Tank().SetUnlimitedFuel();
    Relaunch([&] { wallClock = wallClock.AddSeconds(23 * 3600); });
    // 23 + 2 hours exceed the day, but the offer holds until the next start.
    PassMinutes(120);
    EXPECT_FALSE(Tank().SubtractFuel(1));
    EXPECT_EQ(fuel, 10);

    Relaunch();
    EXPECT_TRUE(Tank().SubtractFuel(1));
    // With the system off the call still returns true but takes nothing, so 9 remains.
    Data::gameSaveData.isFuelSystem = false;
    EXPECT_TRUE(Tank().SubtractFuel(1));
    EXPECT_EQ(fuel, 9);
}

}  // namespace
}  // namespace kd
