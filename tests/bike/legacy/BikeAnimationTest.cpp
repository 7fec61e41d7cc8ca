/*
 * Runs the older crash animation and the older ragdoll on the current bike and on bare objects. A
 * crash takes the rider off the bike, and a rest later the rider must be back under the same
 * parent in the same place.
 */
#include "bike/BikeRagdollHandler.h"
#include "bike/legacy/BikeAnimation.h"
#include "bike/legacy/Ragdoll.h"
#include "platform/scene/Scene.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using BikeAnimationTest = BikeTest;

TEST_F(BikeAnimationTest, ThrowsTheRiderAtAFenceAndSeatsThemAgainAfterARest) {
    BikeControl& bike = PlayerBike();
    BikeRagdollHandler& live = *bike.BikeRagdollHandler;
    // Both handlers would otherwise act on the same rider; this one only lends its player and
    // event point.
    live.SetEnabled(false);
    SceneObject& rider = *live.player;
    const SceneObject* seat = rider.Parent();
    const Vec3 seated = rider.LocalPosition();
    Scenes::Build([&] {
        auto& older = rider.Add<BikeAnimation>();
        older.myBike = bike.Object();
        older.player = rider;
        older.eventPoint = live.eventPoint;
    });
    AccelerateTo(bike, 60);
    AddFence(bike.Object().Position() + WorldForward * 8.0f, 0).tag.clear();

    ASSERT_TRUE(RunUntil([&] { return bike.crash; }, 1));
    Release(Key::Up);
    EXPECT_EQ(rider.Parent(), nullptr);
    // Running out of time is the wanted result here. With the next line it puts the rest between
    // 2.5 and 3.5 s.
    EXPECT_FALSE(RunUntil([&] { return !bike.crash; }, 2.5f));
    ASSERT_TRUE(RunUntil([&] { return !bike.crash; }, 1));
    EXPECT_EQ(rider.Parent(), seat);
    EXPECT_LT(glm::distance(rider.LocalPosition(), seated), 0.01f);
}

TEST_F(BikeAnimationTest, ARagdollTakesTheRidersPoseAndSoonGoes) {
    SceneObject& rider = NewObject("Rider");
    rider.AddChild("Arm", {1, 2, 3});
    const Ref<Ragdoll> doll = Spawn<Ragdoll>([](Ragdoll& added) { added.Object().AddChild("Arm"); });
    doll->InitializeRagDoll(rider);
    EXPECT_EQ(doll->Object().Child(0).Position(), Vec3(1, 2, 3));
    RunFor(1.1f);
    // The Ref turns empty once the doll is destroyed, so it can be tested after the object has
    // gone.
    EXPECT_FALSE(doll);
}

}  // namespace
}  // namespace kd
