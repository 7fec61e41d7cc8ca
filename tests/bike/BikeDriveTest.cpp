/*
 * Drives bikes on plain ground and measures what comes out: times, speeds, angles and gears, held
 * against ranges where physics decides. Most tests run once for each of three device tiers, so a
 * change in tuning has to hold at each of them. AccelerateTo brings a bike to its speed and
 * returns the seconds taken; input is then given by keys or by writing to the bike's fields, and
 * the state is read after a span of simulated time.
 */
#include "foundation/GameLayers.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using BikeDriveTest = BikeAtEachPresetTest;

INSTANTIATE_TEST_SUITE_P(Bike, BikeDriveTest, ::testing::Values(DeviceTier::Low, DeviceTier::Mid, DeviceTier::High),
                         [](const auto& tier) { return NameOf(tier.param); });

TEST_P(BikeDriveTest, OnASlopingGridItOnlyRevsUntilTheStart) {
    ground->SetEulerAngles({4, 0, 0});
    BikeControl& bike = PlayerBike();
    RunFor(3);
    const Vec3 parked = bike.Object().Position();
    Press(Key::Up);
    RunFor(5);
    EXPECT_GT(bike.revRPM, 0.8f * bike.maxRevSpeed);
    EXPECT_EQ(bike.currentGear, 0);

    Release(Key::Up);
    // The throttle is let go first: after StartDriving the bike must hold still on the slope with
    // no key pressed, as it did while revving.
    RunFor(0.1f);
    bike.StartDriving();
    RunFor(5);
    EXPECT_LT(glm::distance(bike.Object().Position(), parked), 0.02f);
}

TEST_P(BikeDriveTest, TheFirstBikeReachesAHundredInAboutFourSeconds) {
    BikeControl& bike = PlayerBike();
    RunFor(4);
    EXPECT_THAT(AccelerateTo(bike, 100), ::testing::FloatNear(4.25f, 0.75f));
    EXPECT_NEAR(bike.Object().Position().x, 0, 0.1f);
}

TEST_P(BikeDriveTest, EveryBikeReachesItsTopSpeedAndStaysThere) {
    for (Bikes entry : Shared<BikePersistentData>().data) {
        SCOPED_TRACE(entry.displayName);
        // The hardest case: every top-speed upgrade, and none for the engine.
        entry.topSpeed = entry.maxStats.topSpeedMax;
        UseStatsOf(entry);
        BikeControl& bike = PlayerBike();
        EXPECT_LT(AccelerateTo(bike, entry.topSpeed), 22);
        RunFor(3);
        EXPECT_NEAR(TrueSpeed(bike), entry.topSpeed, 3);
        Remove(bike);
    }
}

TEST_P(BikeDriveTest, FullSteerNeverSpinsItOrSpeedsItUp) {
    Shared<BikeInputVariables>().SetInputVariables(2, 15, 260, 16000);
    for (const float speed : {20.0f, 65.0f, 110.0f, 160.0f, 255.0f}) {
        SCOPED_TRACE(speed);
        BikeControl& bike = PlayerBike();
        bike.SelectTouch();
        gameplay.ControlSetting->AccelerationType = AccelerationTypes::AUTO_RACE;
        AccelerateTo(bike, speed);
        float worstDrift = 0, fastest = 0;
        // Right, left, and right again with the brake on.
        for (const auto& [steer, reverse] : {std::pair(1, 0), std::pair(-1, 0), std::pair(1, -1)}) {
            bike.BikeInput->steerAmount = float(steer);
            bike.BikeInput->accelBack = float(reverse);
            // The condition returns false on purpose: RunUntil serves as a sampler that keeps
            // looking for the full 3 s.
            RunUntil(
                [&] {
                    const Vec3 local = bike.Object().InverseTransformDirection(bike.GetRigidbody().velocity);
                    // The drift is the angle between the way the bike points and the way it moves;
                    // a local velocity of (1, 0, 5) gives about 11 degrees. Near standstill a tiny
                    // sideways slip would count as a large angle, so low speeds are left out.
                    if (bike.speed > 20) worstDrift = std::max(worstDrift, Angle(local, WorldForward));
                    fastest = std::max(fastest, TrueSpeed(bike));
                    return false;
                },
                3);
            if (reverse == 0) {
                // Multiplying by the steer sign lets one limit serve both sides: turning left,
                // -0.5 * -1 gives 0.5. The lean has the opposite sign to the steer, hence the
                // negative bound.
                EXPECT_GT(bike.GetRigidbody().angularVelocity.y * float(steer), 0.3f);
                EXPECT_LT(bike.MotorRotation * float(steer), -35);
            }
        }
        EXPECT_LT(worstDrift, 20);
        EXPECT_LT(fastest, 263);
        EXPECT_GT(bike.Object().Up().y, 0.99f);
        Remove(bike);
    }
}

TEST_P(BikeDriveTest, HoldingTheBrakeStopsItAndThenBacksItUp) {
    BikeControl& bike = PlayerBike();
    AccelerateTo(bike, 100);
    const float from = bike.Object().Position().z;
    Release(Key::Up);
    Press(Key::Down);
    ASSERT_TRUE(RunUntil([&] { return bike.speed < 1; }, 5));
    EXPECT_THAT(bike.Object().Position().z - from, ::testing::FloatNear(30, 10));

    RunFor(3);
    EXPECT_EQ(bike.currentGear, 0);
    // TrueSpeed is negative when rolling backward, so this accepts 11 to 17 in reverse, with the
    // same key still held.
    EXPECT_NEAR(TrueSpeed(bike), -14, 3);

    Release(Key::Down);
    Press(Key::Up);
    EXPECT_TRUE(RunUntil([&] { return TrueSpeed(bike) > 30; }, 4));
}

TEST_P(BikeDriveTest, TheBoostPullsHarderLiftsTheFrontAndRunsOut) {
    Shared<BikeInputVariables>().topSpeed = 260;
    const auto gainInFourSeconds = [&](BikeControl& bike, bool boost) {
        AccelerateTo(bike, 135);
        // Sit out a lucky boost from the gearbox.
        bike.BikeInput->manualShift = false;
        // Both bikes enter the four seconds with the same settings, so the key alone makes the
        // difference. If the plain bike gains 20, the boosted one must gain more than 23.
        bike.powerShift = 100;
        if (boost) Press(Key::LeftShift);
        RunFor(4);
        return bike.speed - 135;
    };
    BikeControl& plain = PlayerBike();
    const float plainGain = gainInFourSeconds(plain, false);
    Remove(plain);
    Frames();
    BikeControl& bike = PlayerBike();
    EXPECT_GT(gainInFourSeconds(bike, true), plainGain * 1.15f);
    EXPECT_TRUE(bike.isInWheelie);
    EXPECT_GT(bike.bikeSetting.bikeMesh->Forward().y, 0.3f);

    RunFor(1.2f);
    EXPECT_FALSE(bike.IsShifting);
    RunFor(9);
    EXPECT_FALSE(bike.IsShifting);
    EXPECT_FALSE(bike.isInWheelie);
    // The key stays down all along: the boost is off at 5.2 s and at 14.2 s after the press, and
    // must be back by 15.7 s.
    EXPECT_TRUE(RunUntil([&] { return bike.IsShifting; }, 1.5f));
}

TEST_P(BikeDriveTest, GrassSlowsItAndAKerbDoesNot) {
    BikeControl& bike = PlayerBike();
    AccelerateTo(bike, bike.maxSpeed);
    ground->tag = tags::Kerb;
    RunFor(3);
    EXPECT_GT(bike.speed, bike.maxSpeed - 3);
    ground->tag = tags::Grass;
    RunFor(8);
    EXPECT_NEAR(bike.speed, bike.InPlaceRotationSpeed, 5);
}

TEST_F(BikeTest, EachStepOfTheAccelerationStatCanBeMeasured) {
    const Bikes& entry = Shared<BikePersistentData>().data.front();
    float slower = INFINITY;
    for (const float share : {0.0f, 0.33f, 0.78f, 1.0f}) {
        Shared<BikeInputVariables>().BaseMotorRPMAdjustor = Lerp(entry.rpm, entry.maxStats.rpmMax, share);
        BikeControl& bike = PlayerBike();
        bike.bikeSetting.shiftPower = bike.bikeSetting.bikePower;
        RunFor(4);
        const float seconds = AccelerateTo(bike, entry.topSpeed - 1);
        EXPECT_LT(seconds, slower - 0.03f) << share;
        slower = seconds;
        Remove(bike);
    }
}

TEST_F(BikeTest, TheFrontWheelTurnsLessTheFasterItGoes) {
    BikeControl& bike = PlayerBike();
    bike.bikeSetting.maxSteerAngleOnLowSpeed = 40;
    bike.bikeSetting.maxSteerAngleOnHighSpeed = bike.wheels[0].maxSteer = 30;
    bike.steerFactor = 1.75f;
    Press(Key::Right);
    RunFor(1);
    const std::pair<float, float> anglesBySpeed[] = {{20, 30}, {60, 11.4f}, {100, 5.1f}, {135, 3.8f}};
    for (const auto& [speed, angle] : anglesBySpeed) {
        for (int frame = 0; frame < 4; ++frame) {
            // The speed is written again before each frame, so drag cannot wear it down while the
            // steering settles. Dividing by 3.6 turns km/h into m/s: 60 becomes 16.7.
            bike.GetRigidbody().velocity = bike.Object().Forward() * speed / 3.6f;
            Frames();
        }
        EXPECT_NEAR(bike.wheels[0].collider->steerAngle, angle, 0.1f) << speed;
    }
}

TEST_F(BikeTest, TheManualGearboxPassesThroughNeutral) {
    BikeControl& bike = PlayerBike();
    bike.bikeSetting.automaticGear = false;
    bike.NeutralGear = true;
    std::string gears;
    // Starting in neutral, the lever goes to 1, 2, 1, N, 0, N, so neutral lies between 0 and 1 in
    // both directions. The extra ShiftUp in each round must be ignored, and the pause of 1.1 s
    // makes the next shift count.
    for (const char lever : std::string("++---+")) {
        lever == '+' ? bike.ShiftUp() : bike.ShiftDown();
        // Too soon after the last.
        bike.ShiftUp();
        gears += bike.NeutralGear ? 'N' : char('0' + bike.currentGear);
        RunFor(1.1f);
    }
    EXPECT_EQ(gears, "121N0N");
}

}  // namespace
}  // namespace kd
