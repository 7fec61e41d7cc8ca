/*
 * Drives bikes into fences and into each other, or throws the rider with CrashBike, and follows
 * the crash to its end: the rider comes off and lies for a while, then the bike is set back as a
 * blinking ghost, unless the race is over for him. The return is checked from both sides, first
 * that the crash still holds, then that it ends within a limit. Tests with several rounds remove
 * their bikes and let frames pass, so that one round does not meet the remains of another.
 */
#include "bike/BikeRagdollHandler.h"
#include "foundation/Channels.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using BikeCrashTest = BikeTest;
using BikeRespawnTest = BikeAtEachPresetTest;

INSTANTIATE_TEST_SUITE_P(Bike, BikeRespawnTest, ::testing::Values(DeviceTier::Low, DeviceTier::Mid, DeviceTier::High),
                         [](const auto& tier) { return NameOf(tier.param); });

TEST_P(BikeRespawnTest, AfterAHeadOnCrashItIsBackOnTheRoadFacingTheRace) {
    constexpr float RoadWidth = 6;
    ground->tag = tags::Grass;
    // The road box has its top at height 0, so the ground is sunk by 1 cm to keep the grass from
    // sharing that surface.
    ground->SetPosition({0, -0.01f, 0});
    for (const float heading : {0.0f, 90.0f, 217.0f, 300.0f}) {
        SCOPED_TRACE(heading);
        const bool backward = heading > 180;
        gameplay.CurrentTrackDirection = backward ? TrackDirection::BACKWARD : TrackDirection::FORWARD;
        SceneObject& track = Instantiate(
            [](SceneObject& object) {
                object.tag = tags::Road;
                auto& road = object.Add<BoxCollider>();
                road.size = {RoadWidth, 1, 500};
                road.center.y = -0.5f;
            },
            Vec3(0), Euler(0, heading, 0));
        for (const float distance : {100.0f, 116.0f, 132.0f, 148.0f}) {
            // For the backward headings 217 and 300 the points are turned by 180, yet the bike
            // must come back facing along the track itself: at 217 the points face 37 and the bike
            // 217.
            AddTargetPoint("point", track.Forward() * distance, backward ? heading + 180 : heading).SetParent(&track);
        }
        AddFence(track.Forward() * 170.0f, heading).SetParent(&track);

        BikeControl& bike = PlayerBike(Vec3(0), heading);
        SceneObject& rider = *bike.bikeSetting.bikerMan;
        const Vec3 seat = rider.LocalPosition();
        AccelerateTo(bike, 101);
        ASSERT_TRUE(RunUntil([&] { return bike.crash; }, 6));
        Release(Key::Up);
        RunFor(1.9f);
        EXPECT_EQ(rider.Parent(), nullptr);
        // Measured in the track's own space, the same limits hold for all four headings. The fence
        // stands at 170, so hips below 168 have not gone through it.
        const Vec3 hips = track.InverseTransformPoint(rider.FindChild("Hips")->Position());
        EXPECT_THAT(hips.y, ::testing::FloatNear(0.4f, 0.5f));
        EXPECT_LT(hips.z, 168);

        ASSERT_TRUE(RunUntil([&] { return !bike.crash; }, 2.2f));
        RunFor(0.5f);
        const Vec3 place = track.InverseTransformPoint(bike.Object().Position());
        EXPECT_LT(std::abs(place.x), RoadWidth / 2 - 1);
        EXPECT_NEAR(place.y, BikeRideHeight, 0.05f);
        // The points at 100, 116 and 132 fit this range but the one at 148 does not, so the bike
        // gets room before the fence at 170.
        EXPECT_THAT(place.z, ::testing::AllOf(::testing::Ge(85), ::testing::Le(138)));
        EXPECT_LT(Angle(bike.Object().Rotation(), track.Rotation()), 2);
        EXPECT_EQ(rider.LocalPosition(), seat);
        EXPECT_LT(AccelerateTo(bike, 50), 3);

        Remove(bike);
        track.Destroy();
        Frames(2);
    }
}

TEST_F(BikeCrashTest, BeforeTheFirstPointTheGridSlotServesAndTheBikeIsAGhostForAWhile) {
    int crashes = 0;
    Shared<OnBikeCrashed>().GameEvent.Subscribe(*this, [&] { ++crashes; });
    BikeControl& bike = PlayerBike({30, 0, 40}, 90);
    AccelerateTo(bike, 60);
    Release(Key::Up);
    bike.BikeRagdollHandler->CrashBike();
    RunFor(1.5f);
    EXPECT_LT(bike.Object().Up().y, 0.5f);
    // A second call while the bike is down must not count as another crash: the counter below
    // stays at 1.
    bike.BikeRagdollHandler->CrashBike();
    ASSERT_TRUE(RunUntil([&] { return !bike.crash; }, 2.6f));
    EXPECT_EQ(crashes, 1);
    EXPECT_LT(glm::distance(bike.Object().Position(), Vec3(30, BikeRideHeight, 40)), 0.1f);

    const SceneObject& looks = *bike.BikeRagdollHandler->ObjectsToBlink.front();
    EXPECT_TRUE(RunUntil([&] { return !looks.IsActive(); }, 0.3f));
    RunFor(3);
    // The looks blink while the bike is a ghost. It must still be one 3 s after the blink was
    // seen, and be back on the Player layer 0.6 s later.
    EXPECT_TRUE(looks.IsActive());
    EXPECT_EQ(bike.Object().layer, layers::NeutralCollision);
    RunFor(0.6f);
    EXPECT_EQ(bike.Object().layer, layers::Player);
}

TEST_F(BikeCrashTest, AGlancingOrASlowHitOnTheFenceIsRiddenOut) {
    // At heading 75 the fence is met at a shallow angle: of 140 only about 140 * cos 75 = 36 goes
    // straight into it. The second pair hits it squarely, but at 90.
    for (const auto& [speed, heading] : {std::pair(140.0f, 75.0f), std::pair(90.0f, 0.0f)}) {
        Shared<BikeInputVariables>().topSpeed = speed;
        BikeControl& bike = PlayerBike(Vec3(0), heading);
        AccelerateTo(bike, speed);
        SceneObject& fence = AddFence(bike.Object().Position() + WorldForward * 8.0f, 0);
        EXPECT_FALSE(RunUntil([&] { return bike.crash; }, 3)) << speed;
        EXPECT_LT(bike.Object().Position().z, fence.Position().z - 2) << speed;
        EXPECT_GT(bike.Object().Up().y, 0.95f) << speed;
        Remove(bike);
        fence.Destroy();
        Frames();
    }
}

TEST_F(BikeCrashTest, BikesThrowEachOtherOnlyAtSpeedAndWithCrashImpactOn) {
    struct Row {
        int crashImpact;
        float speed;
        bool thrown;
    };
    for (const Row row : {Row{0, 120, false}, Row{1, 75, false}, Row{1, 120, true}}) {
        Data::gameSaveData.crashImpact = row.crashImpact;
        Shared<BikeInputVariables>().topSpeed = row.speed;
        BikeControl& bike = PlayerBike();
        AccelerateTo(bike, row.speed);
        BikeControl& other = ComputerBike({0, 0, bike.Object().Position().z + 10});
        RunFor(1);
        EXPECT_EQ(bike.crash, row.thrown) << row.speed;
        EXPECT_EQ(other.crash, row.thrown) << row.speed;
        EXPECT_LT(bike.Object().Position().y, 1.5f);
        Remove(bike);
        Remove(other);
        Frames(2);
    }
}

TEST_F(BikeCrashTest, AnEliminatedRiderIsRemovedAndAFinishedOneStaysDown) {
    BikeControl& eliminated = ComputerBike();
    BikeControl& alreadyDown = ComputerBike({10, 0, 0});
    BikeControl& finished = ComputerBike({20, 0, 0});
    for (BikeControl* bike : {&eliminated, &alreadyDown, &finished}) bike->StartDriving();
    alreadyDown.BikeRagdollHandler->CrashBike();
    RunFor(1);
    eliminated.EliminatePlayer();
    alreadyDown.EliminatePlayer();
    finished.FinishRace();
    finished.BikeRagdollHandler->CrashBike();
    RunFor(8);
    for (const BikeControl* bike : {&eliminated, &alreadyDown}) {
        EXPECT_FALSE(bike->Object().IsActive());
        // A thrown rider is no longer a child of his bike, so hiding the bike alone would leave
        // the body of alreadyDown on the road.
        EXPECT_FALSE(bike->bikeSetting.bikerMan->IsActive());
    }
    // The 8 s are about twice the time within which the tests above see a bike back up, so this
    // one is not merely late.
    EXPECT_TRUE(finished.crash);
    EXPECT_TRUE(finished.Object().IsActive());
}

TEST_F(BikeCrashTest, OnlyThePlayersOwnRidingCountsAsDrivenDistance) {
    BikeControl& bike = PlayerBike({500, 0, 0});
    AccelerateTo(bike, 80);
    const float ridden = Data::gameSaveData.drivenDistance;
    // The bike starts at z = 0 and rides along z, so its position is the distance ridden.
    EXPECT_NEAR(ridden, bike.Object().Position().z, 0.5f);

    bike.FinishRace();
    bike.SwitchToAIPlayer(true);
    Release(Key::Up);
    RunFor(1);
    EXPECT_GT(bike.speed, 90);
    EXPECT_EQ(Data::gameSaveData.drivenDistance, ridden);
}

}  // namespace
}  // namespace kd
