#pragma once

#include "bike/BikeControl.h"
#include "content/templates/BikeTemplate.h"
#include "foundation/data/GameplayData.h"
#include "platform/input/Input.h"
#include "support/PlayerDataTest.h"

namespace kd {

/// The game's own bikes on an endless road.
class BikeTest : public PlayerDataTest {
protected:
    BikeTest();

    /// The player's, with the stats that the garage last set, in the keyboard mode. It stands on `place`.
    BikeControl& PlayerBike(Vec3 place = Vec3(0), float heading = 0);
    BikeControl& ComputerBike(Vec3 place = Vec3(0), float heading = 0);
    static void Remove(BikeControl& bike);
    static void UseStatsOf(const Bikes& entry);

    static void Press(Key key) { Shared<Input>().FeedKey(key, true); }
    static void Release(Key key) { Shared<Input>().FeedKey(key, false); }
    /// Holds the throttle until the bike does this speed, and gives the seconds that it took.
    float AccelerateTo(BikeControl& bike, float speed);
    /// In km/h, forwards, without the cap that BikeControl::speed has.
    static float TrueSpeed(const BikeControl& bike);

    /// A target volume across the road.
    static SceneObject& AddTargetPoint(std::string name, Vec3 place, float heading);
    static SceneObject& AddFence(Vec3 place, float heading);

    SceneObject* ground = nullptr;
    GameplayData& gameplay = Shared<GameplayData>();
};

/// Runs each test on a device of one tier, with its quality preset: the quality, which decides the effects, and the
/// physics step.
class BikeAtEachPresetTest : public BikeTest, public ::testing::WithParamInterface<DeviceTier> {
protected:
    BikeAtEachPresetTest();
};

}  // namespace kd
