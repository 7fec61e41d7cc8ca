/*
 * Checks the sculpted bikes and riders against triangle budgets and the ground, the garage's
 * turntables for a repeatable view, and the riding clips for hands that stay on the grips. The
 * models are measured directly, while the turntables are run through game states over simulated
 * time.
 */
#include "content/models/BikeSculptor.h"
#include "content/models/RiderAnimations.h"
#include "content/models/RiderMesh.h"
#include "content/models/RiderModel.h"
#include "content/models/RiderPosture.h"
#include "content/models/Turntable.h"
#include "foundation/Channels.h"
#include "platform/animation/Skeleton.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using ModelsTest = EngineTest;

TEST_F(ModelsTest, EveryBikeWithItsRiderKeepsToItsTriangleBudgetAndStandsOnTheGround) {
    for (const auto& [detail, budget] : {std::pair(Detail::Far, 500u), {Detail::Near, 2200u}, {Detail::Close, 8000u}}) {
        const MeshData rider = SculptRider(detail);
        EXPECT_EQ(rider.skin.size(), rider.vertices.size());
        for (int index = 0; index < int(Shared<ModelDesigns>().liveries.size()); ++index) {
            SCOPED_TRACE(fmt::format("bike {} at detail {}", index, int(detail)));
            const MeshData bike = BikeSculptor(BikeDesign::Of(index), detail).Whole();
            // The budget is shared by bike and rider, so a richer rider leaves less for each bike.
            EXPECT_LE((bike.indices.size() + rider.indices.size()) / 3, budget);
            Bounds box;
            for (const Vertex& vertex : bike.vertices) box.Include(vertex.position);
            EXPECT_NEAR(box.min.y, 0, 0.015f);
        }
    }
}

TEST_F(ModelsTest, TheGarageShowsTheBikeTheSameWayOnEveryVisit) {
    SceneObject& platform = Instantiate([](SceneObject& root) { root.Add<Turntable>().isPlatform = true; });
    SceneObject& bike = Instantiate([](SceneObject& root) { root.Add<Turntable>(); });
    // Lets the turntables run for a while before the garage opens, so each visit starts from a
    // different moment. The platform's turn is noted before the menu returns, and the bike is
    // compared with it afterwards.
    const auto visit = [&](float before) {
        RunFor(before);
        Shared<OnGameStateChanged>().InvokeEvent(GameState::GARAGE);
        RunFor(2);
        const Quat shown = platform.Rotation();
        Shared<OnGameStateChanged>().InvokeEvent(GameState::MAIN_MENU);
        EXPECT_LT(glm::distance(Vec3(bike.Rotation() * WorldForward), Vec3(shown * WorldForward)), 1e-4f);
        return shown * WorldForward;
    };
    // Different waits, 7 and 11.3, would show up as different angles if entering the garage did
    // not reset the turn.
    const Vec3 first = visit(7), second = visit(11.3f);
    EXPECT_LT(glm::distance(first, second), 1e-3f);
    RunFor(3);
    EXPECT_GT(glm::distance(Vec3(platform.Rotation() * WorldForward), first), 0.1f) << "it goes on turning";
}

TEST_F(ModelsTest, TheRiderCanReachTheGripsInEveryRidingState) {
    SceneObject& rider =
        Instantiate([](SceneObject& root) { BuildRiderModel(root, ModelUse::Opponent, riderAnimations::Riding()); });
    for (const AnimationClip& clip : riderAnimations::Riding()->states) {
        for (const float time : {0.0f, 0.3f, 1.0f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", clip.name, time));
            // Jumps straight to the given time; no frame is run before the pose is read.
            rider.Get<Animator>().Play(clip.name, time);
            const auto& pose = rider.Get<Skeleton>().CurrentPose();
            // The side is given by sign, -1 for the left grip and 1 for the right. Each hand may
            // be off by less than 0.02.
            EXPECT_LT(glm::distance(pose[RiderBone::LeftHand].position, WristOnGrip(-1).position), 0.02f);
            EXPECT_LT(glm::distance(pose[RiderBone::RightHand].position, WristOnGrip(1).position), 0.02f);
        }
    }
}

}  // namespace
}  // namespace kd
