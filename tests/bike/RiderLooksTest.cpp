/*
 * Follows what a rider and bike show on screen: the skin each figure wears, the blob shadow under
 * the bike and the sparks at the knees. Choices kept in Data are made before the bike that reads
 * them is built. Each test then lets time pass with Frames or RunFor and reads the renderers and
 * particle systems that the handlers have driven in the meantime.
 */
#include <set>

#include "bike/BikeRagdollHandler.h"
#include "bike/BikeShadowController.h"
#include "bike/BikerVictoryMaterialHandler.h"
#include "bike/SurfaceTriggerDetector.h"
#include "content/models/RiderModel.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/GameManager.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using RiderLooksTest = BikeTest;

TexturePtr WornBy(const SceneObject& figure) {
    return figure.FindInChildren<SkinnedMeshRenderer>()->material->texture;
}

TEST_F(RiderLooksTest, ThePlayerKeepsTheChosenSkinWhateverTheOthersAndThePodiumWear) {
    Data::CurBikerIndex = 3;
    const SceneObject& player = PlayerBike().Object();
    std::set<TexturePtr> others;
    for (int i = 1; i <= 4; ++i) {
        const SceneObject& other = ComputerBike({4 * float(i), 0, 0}).Object();
        Frames();
        EXPECT_EQ(other.Get<BikerMaterialHandler>().BikeTexture(), WornBy(other));
        others.insert(WornBy(other));
    }
    // The set folds equal textures together, so this asks only that the four rivals are not all
    // dressed alike; two of them may still share a skin.
    EXPECT_GT(others.size(), 1u);

    SceneObject& figure = Instantiate(VictoryRider());
    figure.Get<BikerVictoryMaterialHandler>().SetTexture(RiderSkinTexture(5));
    figure.Get<BikerVictoryMaterialHandler>().PlayAnimation(1);
    EXPECT_EQ(WornBy(figure), RiderSkinTexture(5));
    EXPECT_EQ(figure.Get<Animator>().StateName(), "RunnerUp");
    // Checked last, after the rivals and the podium figure have been dressed, so a skin written to
    // a material shared with the player would show up here.
    EXPECT_EQ(WornBy(player), RiderSkinTexture(3));
}

TEST_F(RiderLooksTest, TheBlobShadowIsForTheLowTierAndSpreadsInATurn) {
    Data::gameSaveData.currentDeviceTier = DeviceTier::Mid;
    BikeControl& bike = PlayerBike();
    const auto& shadow = *bike.Object().FindInChildren<BikeShadowController>();
    // Taken before the first frame, as the width that both later ratios are measured against.
    const float width = shadow.shadowQuad->LocalScale().x;
    Frames();
    EXPECT_FALSE(shadow.shadowGameObeject->IsActive());

    // The assignment is itself the argument, so the saved tier is already Low when the listeners
    // run, whichever of the two they read.
    GameManager::OnGraphicsToggled.Raise(Data::gameSaveData.currentDeviceTier = DeviceTier::Low);
    EXPECT_TRUE(shadow.shadowGameObeject->IsActive());
    bike.StartDriving();
    for (const Key key : {Key::Up, Key::Left}) Press(key);
    RunFor(3);
    EXPECT_NEAR(shadow.shadowQuad->LocalScale().x / width, 1.2f, 0.02f);
    Release(Key::Left);
    RunFor(3);
    EXPECT_NEAR(shadow.shadowQuad->LocalScale().x / width, 1, 0.02f);
}

TEST_F(RiderLooksTest, OnlyTheInsideKneeSparksAndOnlyWhileItIsDown) {
    BikeControl& bike = PlayerBike();
    const auto knees = bike.Object().FindAllInChildren<SurfaceTriggerDetector>();
    // The test relies on the search giving the right knee first and the left knee second.
    const SurfaceTriggerDetector &right = *knees.at(0), &left = *knees.at(1);
    const auto sparking = [](const SurfaceTriggerDetector& knee) {
        return knee.ParticleToDetect.ParticleToEnable->IsPlaying();
    };
    bike.StartDriving();
    AccelerateTo(bike, 100);
    EXPECT_FALSE(sparking(right) || sparking(left));

    Press(Key::Right);
    RunFor(2);
    EXPECT_TRUE(sparking(right));
    EXPECT_FALSE(sparking(left));
    EXPECT_GT(right.volume, 0.3f);
    Release(Key::Right);
    RunFor(1);
    EXPECT_FALSE(sparking(right));

    Press(Key::Left);
    // The knee must be heard before the crash, or the silence checked at the end would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return left.volume > 0.2f; }, 3));
    // The left key is still held here, so it is the crash and not the steering that stops the
    // sparks.
    bike.BikeRagdollHandler->CrashBike();
    Frames();
    EXPECT_FALSE(sparking(left));
    EXPECT_EQ(left.volume, 0);
}

}  // namespace
}  // namespace kd
