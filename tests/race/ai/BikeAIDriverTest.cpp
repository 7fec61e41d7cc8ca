/*
 * Lets computer riders drive in simulated time and checks how they follow their points, recover,
 * avoid others and get their pace. The ring tests give a driver forty target points, start it and
 * watch targetIndex or the distance from the centre. The pace tests raise level events or build
 * riders and compare them mostly with the tables in OpponentTuning. That tuning and the gameplay
 * data are shared, so the level, class or mode is set before whatever depends on it is built or
 * raised.
 */
#include "bike/BikeRagdollHandler.h"
#include "content/templates/BikeTemplate.h"
#include "content/templates/OpponentPace.h"
#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/core/Assets.h"
#include "race/ai/AIProgressionHandler.h"
#include "race/ai/AISensorHandler.h"
#include "race/ai/AIStatsManager.h"
#include "race/ai/BikeAIDriver.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

class BikeAIDriverTest : public BikeTest {
protected:
    static constexpr float Radius = 100;
    static constexpr int Waypoints = 40;

    /// Clockwise round a circle that starts at the origin, heading along z.
    static BikeAIDriver& StartOnTheRing(BikeControl& bike) {
        // The first point has heading 9 degrees and lies at about (1.2, 0, 15.6); the fortieth has
        // heading 360 and lies at the origin again, so the ring closes where the bike starts. The
        // names are the indices as text, which is how a test can address a single point.
        std::vector<Ref<SceneObject>> ring;
        for (int i = 0; i < Waypoints; ++i) {
            const float heading = float(i + 1) * 360 / Waypoints;
            const Vec3 place = WorldRight * Radius - Euler(0, heading, 0) * WorldRight * Radius;
            ring.push_back(AddTargetPoint(std::to_string(i), place, heading));
        }
        auto& driver = bike.Object().Get<BikeAIDriver>();
        // The driver gets its targets before StartDriving, so it has somewhere to go from the
        // first driven frame.
        driver.SetTargetList(ring);
        bike.StartDriving();
        return driver;
    }
};

TEST_F(BikeAIDriverTest, ItLapsOnTheRoadAndIgnoresVolumesOutOfTurn) {
    BikeControl& bike = ComputerBike();
    BikeAIDriver& driver = StartOnTheRing(bike);
    // Point 5 is reported while point 0 is still the target, so the index must not jump ahead.
    driver.UpdateAITargets("5");
    EXPECT_EQ(driver.targetIndex, 0);

    float widest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Records the largest distance from the circle, inside or outside, each time the
            // condition is checked. A bike 104 from the centre counts as 4 off the line.
            widest = std::max(widest, std::abs(glm::distance(bike.Object().Position(), WorldRight * Radius) - Radius));
            return Logged("Final Parking Spot Detected") == 2;
        },
        40));
    EXPECT_LT(widest, 7);
}

TEST_F(BikeAIDriverTest, AWedgedRiderIsPutBackAndRidesOnFromThere) {
    BikeControl& bike = ComputerBike();
    BikeAIDriver& driver = StartOnTheRing(bike);
    ASSERT_TRUE(RunUntil([&] { return driver.targetIndex == 10; }, 15));
    // Three kilometres behind the ring the rider cannot reach its target, so it makes no progress
    // from here.
    bike.PlaceAt({0, BikeRideHeight, -3000}, NoRotation);
    RunFor(5.5f);
    // After 5.5 seconds nothing has changed; by 6.2 seconds the index must have gone back to
    // between 6 and 9. The rider is therefore returned to an earlier point and not to its old
    // target.
    EXPECT_EQ(driver.targetIndex, 10);
    RunFor(0.7f);
    EXPECT_THAT(driver.targetIndex, ::testing::AllOf(::testing::Ge(6), ::testing::Le(9)));
    EXPECT_TRUE(RunUntil([&] { return driver.targetIndex == 20; }, 12));
    // One warning in the whole run shows that the rider was put back once and then rode on by
    // itself.
    EXPECT_EQ(Logged("is stranded"), 1);
}

TEST_F(BikeAIDriverTest, ItSlowsThePlayersBikeForTheVictoryLap) {
    Shared<BikeInputVariables>().topSpeed = 240;
    // Starting far behind the ring leaves a long straight on which to reach 230 before the first
    // bend.
    BikeControl& bike = PlayerBike({0, 0, -3000});
    AccelerateTo(bike, 230);
    // The key is let go before the computer takes over, so that held player input cannot mix with
    // the driver's.
    Release(Key::Up);
    StartOnTheRing(bike);
    bike.FinishRace();
    bike.SwitchToAIPlayer(true);
    RunFor(3);
    EXPECT_NEAR(bike.speed, 135, 6);
}

TEST_F(BikeAIDriverTest, ItBrakesForABikeAheadAndSwervesFromOneBeside) {
    struct Row {
        std::vector<Vec3> others;
        float throttle;
        float steering;
        bool brakes;
    };
    // Each row gives the other bikes' places and the expected response. A bike 12 ahead changes
    // nothing; one 1.8 to the left steers right by 0.4, and the mirrored case steers left. Bikes
    // on both sides cancel the steering but close the throttle, and one 4 ahead closes it, brakes
    // and steers fully left.
    const Row rows[] = {{{{0, 0, 12}}, 1, 0, false},
                        {{{-1.8f, 0, 0}}, 1, 0.4f, false},
                        {{{1.8f, 0, 0}}, 1, -0.4f, false},
                        {{{-1.8f, 0, 0}, {1.8f, 0, 0}}, 0, 0, false},
                        {{{0, 0, 4}}, 0, -1, true}};
    // The target is 1 to the left at a distance of 100, about 0.6 degrees, and the first row
    // expects that to give no steering at all.
    SceneObject& target = AddTargetPoint("ahead", {-1, 0, 100}, 0);
    for (const Row& row : rows) {
        // The pointer difference is the index of the row, which then appears in a failure message.
        SCOPED_TRACE(&row - rows);
        BikeControl& bike = ComputerBike();
        std::vector<BikeControl*> others;
        for (const Vec3 place : row.others) others.push_back(&ComputerBike(place));
        auto& driver = bike.Object().Get<BikeAIDriver>();
        driver.maxTurnValue = 1;
        driver.SetTargetList({target});
        bike.StartDriving();
        // Three frames are enough for a decision but hardly move the bikes, so the distances of
        // the row still hold.
        Frames(3);
        EXPECT_EQ(driver.forwardAmount, row.throttle);
        EXPECT_EQ(driver.turnAmount, row.steering);
        EXPECT_EQ(driver.canBrake, row.brakes);
        // All bikes of the row go, since the next row puts its bike in the same place and must not
        // sense the old ones.
        Remove(bike);
        for (BikeControl* other : others) Remove(*other);
    }
}

TEST_F(BikeAIDriverTest, TheLevelSetsItsPace) {
    OpponentTuning& tuning = Shared<OpponentTuning>();
    tuning.shared.topSpeed = 137;
    Spawn<AIProgressionHandler>();
    Shared<OnLevelStarted>().InvokeEvent({.LevelNumber = 9});
    // Level 9 must move the shared top speed from the 137 set above to about 158.9.
    EXPECT_NEAR(tuning.shared.topSpeed, 158.9f, 0.1f);

    gameplay.CurrentLevel = 49;
    // Each bike is built while its own class is the current one, and the race starts only when
    // both exist. The rookie then has the shared top speed, the champion that of the table for
    // level 49.
    gameplay.CurrentAnalyticsTrophieCup = CategoryClass::Rookie;
    BikeControl& rookie = ComputerBike();
    gameplay.CurrentAnalyticsTrophieCup = CategoryClass::World;
    BikeControl& champion = ComputerBike({10, 0, 0});
    Shared<OnRaceStarted>().InvokeEvent();
    EXPECT_EQ(rookie.maxSpeed, tuning.shared.topSpeed);
    EXPECT_EQ(champion.bikeSetting.LimitForwardSpeed, tuning.levels.at(49).topSpeed);
}

// Pace goes by the bike that a rider was given, whatever its place on the grid, and by the level.
TEST_F(BikeAIDriverTest, ARiderIsAsFastAsItsBikeAllowsWhereverItStarts) {
    gameplay.gameMode = GameModes::CAMPAIGN;
    gameplay.CurrentLevel = 25;
    gameplay.CurrentAnalyticsTrophieCup = CategoryClass::State;
    const OpponentTuning& tuning = Shared<OpponentTuning>();
    // Sets the pace after the bike is built, on the same root and with the same catalogue index.
    const auto rider = [&](int catalogueIndex) -> AIStatsManager& {
        return Instantiate([=](SceneObject& root) {
                   BuildBike(root, catalogueIndex, BikeRider::Computer);
                   SetOpponentPace(root, catalogueIndex);
               })
            .Get<AIStatsManager>();
    };
    struct Row {
        int bike;
        float share;
    };
    // The slowest and the fastest bike of the State class, then the slowest again, after the player has upgraded it.
    for (const Row row : {Row{10, -0.5f}, Row{14, 0.5f}, Row{10, -0.5f}}) {
        const std::vector<BikeInputVariables>& levels = rider(row.bike).levelBasedAI;
        // Levels on both sides of the current 25 are read too, so the whole table must be scaled
        // and not just one entry.
        for (const int level : {20, 25, 29}) {
            const BikeInputVariables& pace = tuning.levels.at(level);
            EXPECT_NEAR(levels.at(level).topSpeed, pace.topSpeed * (1 + tuning.bikeSpread * row.share), 0.5f)
                << row.bike << " at " << level;
        }
        // Raises the stored top speed of bike 10 to its maximum. The third row expects the same
        // pace as the first, so the player's upgrades must not reach the opponents.
        Bikes& slowest = Shared<BikePersistentData>().data.at(10);
        slowest.topSpeed = slowest.maxStats.topSpeedMax;
    }
    // With no spread, or with equal levels, the loop above would pass without proving anything.
    EXPECT_GT(tuning.bikeSpread, 0);
    EXPECT_NE(tuning.levels.at(20).topSpeed, tuning.levels.at(29).topSpeed);
}

TEST_F(BikeAIDriverTest, ARetryMeetsTheFieldOfTheFirstTry) {
    constexpr int Level = 5;
    gameplay.gameMode = GameModes::CAMPAIGN;
    gameplay.CurrentLevel = Level;
    // A copy of the values in the asset, taken before any handler changes the shared tuning.
    const BikeInputVariables designed = Assets::Load<OpponentTuning>(OpponentTuning::AssetFile).shared;
    std::vector<std::string> tries;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SceneObject& race = Scenes::Active().AddObject("AIProgressionHandler");
        AddOpponentProgression(race);
        Shared<OnLevelStarted>().InvokeEvent({.LevelNumber = Level});
        const BikeInputVariables& field = Shared<OpponentTuning>().shared;
        // Level 5 adds 0.5 to the designed handling. If the second try built on the result of the
        // first, it would arrive at 1.0 more instead.
        EXPECT_FLOAT_EQ(field.steerHandling, designed.steerHandling + 0.1f * Level);
        EXPECT_FLOAT_EQ(field.topSpeed, Shared<OpponentTuning>().levels.at(Level).topSpeed - 10);
        tries.push_back(ToJson(field));
        // The first handler is gone before the next attempt, so only one of them answers the next
        // event.
        race.Destroy();
        Frames();
    }
    EXPECT_EQ(tries[0], tries[1]);
}

}  // namespace
}  // namespace kd
