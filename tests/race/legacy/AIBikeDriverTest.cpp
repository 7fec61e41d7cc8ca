/*
 * Drives the older computer rider along a waypoint route and checks its line, its speed in a brake
 * zone and its answer to obstacles. AddRider builds the route, then a bike that carries both the
 * driver and its sensors. The tests run simulated time and read the driver's waypoint, inputs and
 * speed.
 */
#include "race/WaypointsSystem.h"
#include "race/legacy/AIBikeDriver.h"
#include "race/legacy/BrakeTargetZone.h"
#include "support/OlderBikeTest.h"

namespace kd {
namespace {

class AIBikeDriverTest : public OlderBikeTest {
protected:
    /// A rider on a route through these places.
    AIBikeDriver& AddRider(const std::vector<Vec3>& places) {
        auto& route = Spawn<WaypointsSystem>();
        for (const Vec3 place : places) route.Object().AddChild("Waypoint", place);
        // The places must already be children of the route when its waypoints are reset.
        route.ResetWaypoints(false, 1);
        const auto equip = [](MotorController& bike) {
            SceneObject& root = bike.Object();
            auto& driver = root.Add<AIBikeDriver>();
            driver.targetForwardDistance = 5;
            driver.waypointSwitchDistance = 15;
            auto& sensors = root.Add<SensorManager>();
            sensors.sensorOrigion = sensors.sensorMiddle = root;
        };
        return AddBike(tags::AIPlayer, equip).Object().Get<AIBikeDriver>();
    }
};

TEST_F(AIBikeDriverTest, LapsACircuitCloseToItsLineAndLetsGoWhenTheRaceIsOver) {
    constexpr float Radius = 100;
    const Vec3 middle{Radius, 0, 0};
    std::vector<Vec3> ring;
    // Steps of 18 degrees put the first point at about (4.9, 0, 30.9) and the twentieth at the
    // origin, where the lap closes.
    for (int i = 1; i <= 20; ++i) ring.push_back(middle + Euler(0, 18.0f * float(i), 0) * -middle);
    AIBikeDriver& driver = AddRider(ring);

    float widest = 0;
    // Also records the widest distance from the line, so every check of the condition takes a
    // measurement.
    const auto heads = [&](int waypoint) {
        widest = std::max(widest, std::abs(glm::distance(driver.Object().Position(), middle) - Radius));
        return driver.currentWaypoint == waypoint;
    };
    // Reaching the last index first makes sure that the 1 awaited next belongs to a second lap and
    // not to the start.
    ASSERT_TRUE(RunUntil([&] { return heads(19); }, 45)) << driver.currentWaypoint;
    ASSERT_TRUE(RunUntil([&] { return heads(1); }, 10));
    EXPECT_LT(widest, 9);

    driver.motorController->FinishRace();
    Frames();
    EXPECT_EQ(driver.Bike_Input->Acceleration, 0);
    EXPECT_EQ(driver.Bike_Input->Steer, 0);
}

TEST_F(AIBikeDriverTest, SlowsInABrakeZoneAndPullsAwayAfterIt) {
    // Centred at 120 and 80 long, the zone covers z 80 to 160. The three readings at 75, 150 and
    // 220 therefore fall before, inside and after it.
    AddBox({0, 0, 120}, {60, 10, 80}, true).Add<BrakeTargetZone>().TargetBrakeDistance = 40;
    AIBikeDriver& driver = AddRider({{0, 0, 600}});
    // Returns the speed at the first check beyond z. The calls must go up in z, because a place
    // already passed would answer at once.
    const auto speedAt = [&](float z) {
        EXPECT_TRUE(RunUntil([&] { return driver.Object().Position().z > z; }, 20));
        return driver.motorController->BikeSpeed;
    };
    EXPECT_GT(speedAt(75), 60);
    EXPECT_NEAR(speedAt(150), 30, 3);
    EXPECT_GT(speedAt(220), 60);
}

TEST_F(AIBikeDriverTest, TheSensorsSteerAwayFromAnObstacleAndHoldTheThrottleBackBeforeOne) {
    AIBikeDriver& driver = AddRider({{0, 0, 600}});
    // The box stands 3 ahead and 1 to the right, so the negative steering turns away from it.
    SceneObject& obstacle = AddBox({1, 1, 3}, {1, 2, 1});
    Frames(5);
    EXPECT_LT(driver.raySteerInput, -0.1f);
    EXPECT_EQ(driver.rayAccelerationInput, 0);

    // Straight ahead there is no better side, so the steering is 0 and only the throttle value
    // answers.
    obstacle.SetPosition({0, 1, 3});
    Frames(5);
    EXPECT_EQ(driver.raySteerInput, 0);
    EXPECT_NEAR(driver.rayAccelerationInput, 0.155f, 0.01f);
}

}  // namespace
}  // namespace kd
