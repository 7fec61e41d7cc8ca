/*
 * Checks two older race rules: which objective a result is judged against, and who drops out at
 * the end of a lap. The first test needs only an ObjectiveManager, while the second sets up a
 * race, arranges the ranks by riding and then judges single bikes.
 */
#include "bike/BikeControl.h"
#include "race/legacy/NameGeneration.h"
#include "race/legacy/ObjectiveManager.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

using OlderRulesTest = RaceTest;

TEST_F(OlderRulesTest, TheObjectiveManagerJudgesTheLastObjectiveOfAType) {
    auto& manager = Spawn<ObjectiveManager>();
    const auto first = std::make_shared<LevelObjective>(Objective{.SuccessValue = 1});
    const auto last = std::make_shared<LevelObjective>(Objective{.Title = "Laps", .SuccessValue = 3});
    manager.AddObjective(first);
    manager.AddObjective(last);

    // The first objective asks for 1 and would be met by a 2, yet only the last one added is
    // judged, and it needs 3.
    manager.CompleteObjective(ObjectiveType::FinishTheRace, 2);
    EXPECT_FALSE(last->levelObjective.IsCompleted);
    manager.CompleteObjective(ObjectiveType::FinishTheRace, 3);
    EXPECT_TRUE(last->levelObjective.IsCompleted);
    EXPECT_FALSE(first->levelObjective.IsCompleted);
    EXPECT_EQ(Logged("All Objectives Completed!"), 0);
    manager.CompleteObjective(ObjectiveType::DuelRace, 1);
    EXPECT_EQ(Logged("Objective not found for type: DuelRace"), 1);
}

TEST_F(OlderRulesTest, EliminationByLapPutsOutWhoeverMissesTheCutAndCrownsAPlayerWhoJustMakesIt) {
    SetUpRace(GameModes::CAMPAIGN, ObjectiveType::FinishTheRace, 9, 4);
    StartRace();
    // Three bikes ride further than the player and the others stay behind, which puts the player
    // in fourth place.
    for (const int bike : {1, 2, 3}) Ride(bike, 200);
    Ride(0, 100);
    ASSERT_EQ(RankOf(0), 4);
    // Sets the lap count by hand and runs the rule once, so no laps need to be ridden.
    const auto judge = [](int bike, int lap) {
        Tracker(bike).lapsCompleted = lap;
        Tracker(bike).EliminationMode();
        return Tracker(bike).Object().Get<BikeControl>().IsEliminated;
    };

    // Bike 4 survives lap 2 but goes out on lap 3 in fifth place, whereas the player in fourth
    // stays and wins.
    EXPECT_FALSE(judge(4, 2));
    EXPECT_TRUE(judge(4, 3));
    EXPECT_EQ(announcements.back().RankNumber, 5);
    EXPECT_FALSE(judge(0, 3));
    EXPECT_EQ(race.Current_RaceStatus, RaceStatus::PLAYER_WIN);
    EXPECT_TRUE(judge(0, 7));
    EXPECT_TRUE(announcements.back().IsPlayer);
    EXPECT_EQ(Tracker(1).GetPlayer().CurrentLap, 2);
}

}  // namespace
}  // namespace kd
