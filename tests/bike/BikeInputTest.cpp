/*
 * Checks how steering, throttle and speed limits are worked out from their inputs, with rows of
 * given values in place of real rides. A row writes fields such as the gap, axis or speed
 * directly, then runs frames or calls the rule itself, and compares the outcome. The rows of a
 * test share one bike, so whatever a row does not set is left over from the row before.
 */
#include "bike/AIBikeControlInput.h"
#include "race/LapSystem.h"
#include "race/ai/OpponentTuning.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using BikeInputTest = BikeTest;

TEST_F(BikeInputTest, EachControlModeSteersFromItsOwnSourceAtItsOwnSensitivity) {
    Data::gameSaveData.sensitivityButtons = 1;
    Data::gameSaveData.sensitivitySwipe = 0.2f;
    BikeControl& bike = PlayerBike();
    BikeInputBase& input = *bike.BikeInput;
    input.steerAmount = 1;
    Shared<Input>().FeedAcceleration({0.9f, 0, 0});

    bike.SelectTouch();
    Frames(3);
    // The steer rises step by step: 0.3 after three frames is 0.1 a frame, not the full 1 at once.
    EXPECT_FLOAT_EQ(input.steer, 0.3f);

    struct Row {
        ControlMode mode;
        float axis, multiplier, steer;
    };
    // steerAmount is 1 and the tilt 0.9 while the axis differs, so the result shows which source
    // was used: tap ignores the axis and gives 1. Tilt gives way to an axis of -1, hence its two
    // rows. The swipe multiplier is 4.5 * 0.2 = 0.9.
    for (const Row row : {Row{ControlMode::tap, -0.5f, 4.5f, 1}, Row{ControlMode::swipe, -0.5f, 0.9f, -0.5f},
                          Row{ControlMode::tilt, 0, 2.25f, 1.2f}, Row{ControlMode::tilt, -1, 2.25f, -1},
                          Row{ControlMode::pc_keyboard, -0.5f, 4.5f, -0.5f}}) {
        Shared<Input>().SetAxis("Horizontal", row.axis);
        bike.SelectControl(row.mode);
        RunFor(2);
        EXPECT_FLOAT_EQ(bike.SteerSensitivityMultiplier, row.multiplier) << NameOf(row.mode);
        EXPECT_NEAR(input.steer, row.steer, 0.01f) << NameOf(row.mode);
    }
}

TEST_F(BikeInputTest, AHardTurnEasesTheThrottleAndReverseOverridesTheAutomaticOne) {
    BikeControl& bike = PlayerBike();
    BikeInputBase& input = *bike.BikeInput;
    bike.SelectTouch();
    bike.MaxSpeedOnTurn = -1;
    gameplay.ControlSetting->AccelerationType = AccelerationTypes::AUTO_RACE;
    Frames();
    EXPECT_EQ(input.accel, 1);
    input.steerAmount = 1;
    RunFor(1);
    EXPECT_FLOAT_EQ(input.accel, 0.45f);

    gameplay.ControlSetting->AccelerationType = AccelerationTypes::MANUAL_RACE;
    Frames(2);
    // The throttle falls gradually when the automatic one is switched off: from 0.45, two frames
    // at 0.05 each give 0.35.
    EXPECT_NEAR(input.accel, 0.35f, 1e-4f);

    gameplay.ControlSetting->AccelerationType = AccelerationTypes::AUTO_RACE;
    input.accelBack = -1;
    Frames();
    EXPECT_EQ(input.accel, -1);
}

TEST_F(BikeInputTest, InTheFirstCupARiderIsHelpedWhenBehindAndHeldWhenAhead) {
    gameplay.CurrentAnalyticsTrophieCup = CategoryClass::Rookie;
    Shared<OpponentTuning>().shared = {.BaseMotorRPMAdjustor = 1.2f, .topSpeed = 140, .aIRpm = 0.5f};
    BikeControl& bike = ComputerBike();
    bike.BikeAIInput->distanceFromFinishPoint = 500;
    struct Row {
        int gap, lap;
        float cap, torque;
    };
    // Behind, no higher than the pace of the field's fastest bikes; ahead, easing off but never waiting.
    const Row rows[] = {{0, 1, 140, 1.1f},  {1, 1, 143, 1.25f}, {1, 2, 145, 1.3f},  {9, 1, 147, 1.35f},
                        {25, 1, 150, 1.4f}, {-4, 1, 135, 1.1f}, {-5, 1, 125, 0.5f}, {-6, 1, 130, 1.05f},
                        {-19, 1, 125, 1},   {-20, 1, 125, 0.5f}};
    // Torque does not fall evenly with the lead: at -5 and -20 it drops to 0.5, the value given as
    // aIRpm, while -6 and -19 between them keep 1.05 and 1.
    for (const Row& row : rows) {
        bike.DistanceFromPlayer = row.gap;
        bike.GetLapSystem()->CurrentLaps = row.lap;
        Frames(2);
        EXPECT_FLOAT_EQ(bike.bikeSetting.LimitForwardSpeed, row.cap) << row.gap;
        EXPECT_FLOAT_EQ(bike.BikeInput->MotorRPMAdjustor, row.torque) << row.gap;
    }

    bike.isBoostZone = true;
    Frames();
    EXPECT_EQ(bike.maxSpeed, 190);

    gameplay.CurrentAnalyticsTrophieCup = CategoryClass::State;
    BikeControl& later = ComputerBike({10, 0, 0});
    // In this cup a gap of 9 brings no help: 140 and 1 instead of 147 and 1.35.
    later.DistanceFromPlayer = 9;
    Frames(2);
    EXPECT_EQ(later.maxSpeed, 140);
    EXPECT_EQ(later.BikeInput->MotorRPMAdjustor, 1);
}

TEST_F(BikeInputTest, AZoneSetsTheLimitByTheSpeedAtWhichItIsEntered) {
    BikeControl& bike = ComputerBike();
    bike.maxSpeed = 300;
    struct Row {
        float speed, braked, sharp;
    };
    for (const Row row :
         {Row{139, 200, 300}, Row{140, 125, 125}, Row{200, 112, 105}, Row{259, 100, 95}, Row{260, 100, 300}}) {
        // limit refers to the bike's own field, so each check reads what the call before it wrote.
        // No frame runs in between, so the speed set by hand still stands.
        float& limit = bike.bikeSetting.LimitForwardSpeed = 200;
        bike.speed = row.speed;
        bike.ApplyAiBrakes(true);
        EXPECT_NEAR(limit, row.braked, 5) << row.speed;
        // Sharp turns slow the bike from 140 to 259; at 139 and 260 they lift the limit to
        // maxSpeed, 300.
        bike.ApplySharpTurnBrakes(true);
        EXPECT_NEAR(limit, row.sharp, 5) << row.speed;
        bike.ApplyAiBrakes(false);
        EXPECT_EQ(limit, 300);
    }
}

TEST_F(BikeInputTest, TheRidersTorqueLevelFollowsThePlayersBikeBeforeTheCup) {
    BikeInputVariables stats;
    Data::CurrentBike().classCategory = CategoryClass::Amateur;
    stats.SetAICurve(CategoryClass::World);
    // The level is checked as a range: 0.15 to 0.2 for an Amateur bike, and below 0.45 to 0.5 once
    // the bike has no category.
    EXPECT_NEAR(stats.aIRpm, 0.175f, 0.025f);

    Data::CurrentBike().classCategory = CategoryClass::None;
    stats.SetAICurve(CategoryClass::World);
    stats.SetAICurve(CategoryClass::None);
    EXPECT_NEAR(stats.aIRpm, 0.475f, 0.025f);
}

}  // namespace
}  // namespace kd
