/*
 * Rides bikes along the track by distance and checks what the trackers make of it: laps,
 * waypoints, wrong-way warnings and ranks. Index 0 is the player and higher ones are opponents.
 * Distances are mostly given as shares of LapLength, and each Ride goes on from where the last one
 * ended, so the order of the rides is part of every case. The last test needs no race and builds a
 * route of its own.
 */
#include "platform/physics/Collider.h"
#include "race/LapSystem.h"
#include "race/WaypointsSystem.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

using ::testing::IsEmpty;

class LapTrackingTest : public RaceTest {
protected:
    // Sets up a fresh race each time, so a test may call it again for another number of laps.
    void StartLaps(int laps, int opponents = 1) {
        SetUpRace(GameModes::CAMPAIGN, ObjectiveType::FinishTheRace, laps, opponents);
        StartRace();
    }
};

TEST_F(LapTrackingTest, TheFinishCelebrationIsArmedOnlyLateInTheLastLap) {
    for (const int laps : {1, 2}) {
        SCOPED_TRACE(laps);
        StartLaps(laps);
        const auto& finish = RaceManager::instance->FinshLine->Get<BoxCollider>();
        // The opponent stands late in its last lap and must not arm the celebration. The player
        // stops first at laps - 0.8 and then at laps - 0.2, for two laps at 1.2 and 1.8, and only
        // the second arms it.
        Ride(0, (float(laps) - 0.8f) * LapLength());
        Ride(1, (float(laps) - 0.2f) * LapLength());
        EXPECT_FALSE(finish.IsEnabled());
        Ride(0, 0.6f * LapLength());
        EXPECT_TRUE(finish.IsEnabled());
    }
}

TEST_F(LapTrackingTest, RidingBackwardsOverTheLineGainsNoLap) {
    StartLaps(3);
    Ride(0, -LapLength());
    // The count is that of the lap being ridden, so it reads 1 from the start and a lap ridden
    // backwards does not change it.
    EXPECT_EQ(Tracker(0).lapsCompleted, 1);

    Ride(0, LapLength() + 60);
    EXPECT_EQ(Tracker(0).lapsCompleted, 2);
    // The rider is 60 m past the line, so even 80 m back crosses it. Going back and forth over the
    // same stretch must not add a lap.
    for (const float back : {80.0f, 0.3f * LapLength(), 0.6f * LapLength()}) {
        Ride(0, -back);
        EXPECT_EQ(Tracker(0).activeWaypointIndex, 0) << back;
        Ride(0, back);
        EXPECT_EQ(Tracker(0).lapsCompleted, 2) << back;
        EXPECT_LE(Tracker(0).activeWaypointIndex, 3) << back;
    }

    Ride(0, LapLength());
    EXPECT_EQ(Tracker(0).lapsCompleted, 3);
}

TEST_F(LapTrackingTest, WarnsOfTheWrongWayAtAnySpeedButNeverAtTheLine) {
    StartLaps(2);
    // The last number is the speed in km/h. Creeping over the line at the start and at the end of
    // the lap must raise no warning.
    Ride(0, 40, 10);
    Ride(0, LapLength() - 40);
    Ride(0, 50, 10);
    ASSERT_EQ(Tracker(0).lapsCompleted, 2);
    EXPECT_THAT(announcements, IsEmpty());

    Ride(0, 400);
    for (const float kmh : {20, 120}) {
        // Five seconds backwards at each speed: about 28 m at 20 km/h and 167 m at 120 km/h. One
        // warning is due either way.
        Ride(0, -kmh / 3.6f * 5, kmh);
        ASSERT_EQ(announcements.size(), 1u) << kmh;
        EXPECT_EQ(announcements[0].acknowlegeType, AcknowledgeType::WRONG_WAY);
        Ride(0, 40);
        EXPECT_FALSE(Tracker(0).isWrongWayTriggered);
        announcements.clear();
    }
}

// A rider who has run wide comes back across the grass to the road beside them, slowly and square to it, and turns
// there to ride on. The tracker may step back a waypoint as they drift, but they have not turned round.
TEST_F(LapTrackingTest, ComingBackAcrossTheGrassIsNoWrongWay) {
    StartLaps(2);
    const auto& points = WaypointsSystem::instance->LapTrackingPoints;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + glm::distance(points[i - 1]->Position(), points[i]->Position()));
    // Stops eight waypoints before the end, so the line plays no part.
    for (std::size_t waypoint = 4; waypoint + 8 < points.size(); waypoint += 4) {
        const float beside = along[waypoint];
        const float offset = waypoint % 8 == 0 ? 17 : -17;
        // Ride takes a distance to add, so what is already travelled comes off, which leaves the
        // bike 30 m before the waypoint.
        Ride(0, beside - 30 - Travelled(0), 100);
        const Vec3 across = Normalized(glm::cross(WorldUp, PlaceAt(beside + 1) - PlaceAt(beside)));
        RideAcross(0, {PlaceAt(beside + 0.5f) + across * offset}, {}, 70);
        RideAcross(0, {}, 28.5f, 20);
        Ride(0, 30, 100);
        ASSERT_THAT(announcements, IsEmpty()) << "beside waypoint " << waypoint << ", " << offset << " m out";
    }
}

TEST_F(LapTrackingTest, RanksByPlaceOnTheRoadAndKeepsFinishersInTheirOrder) {
    StartLaps(1, 3);
    const auto ranks = [] { return std::array{RankOf(0), RankOf(1), RankOf(2), RankOf(3)}; };
    // The player starts behind the three opponents.
    EXPECT_EQ(ranks(), (std::array{4, 1, 2, 3}));

    // All on one segment, two metres apart.
    Ride(1, 112);
    Ride(2, 118);
    Ride(0, 128);
    EXPECT_EQ(ranks(), (std::array{1, 3, 2, 4}));

    Finish({3, 0, 2});
    // The riders left on the track move on after the finish, and the ranks of those who finished
    // must not follow them.
    Ride(1, LapLength() - 130);
    Ride(2, 200);
    EXPECT_EQ(ranks(), (std::array{2, 4, 3, 1}));
    EXPECT_EQ(RankManager::instance->winner, Tracker(3).playerName);
    EXPECT_EQ(RankManager::instance->mainPlayerRank, 2);
    EXPECT_LT(Tracker(3).myTime, Tracker(0).myTime);
}

TEST_F(LapTrackingTest, APartLapTakesItsShareOfTheWaypointsFromEitherEnd) {
    auto& route = Spawn<WaypointsSystem>([](WaypointsSystem& system) {
        for (int i = 0; i < 39; ++i) system.Object().AddChild(std::to_string(i));
        system.Object().AddChild("ManualShiftTrigger");
    });
    const auto ends = [&](bool isReverse, float laps) {
        route.ResetWaypoints(isReverse, laps);
        return route.LapTrackingPoints.front()->name + "-" + route.LapTrackingPoints.back()->name;
    };
    // More than one lap still takes all 39 waypoints. Half of them is 19.5, so going forward the
    // part ends at 19 and in reverse at 20. The trigger, child 39, is not a waypoint and stays
    // active.
    EXPECT_EQ(ends(false, 3), "0-38");
    EXPECT_EQ(ends(false, 0.5f), "0-19");
    EXPECT_EQ(ends(true, 0.5f), "38-20");
    EXPECT_FALSE(route.Object().Child(19).IsActive());
    EXPECT_TRUE(route.Object().Child(39).IsActive());
}

}  // namespace
}  // namespace kd
