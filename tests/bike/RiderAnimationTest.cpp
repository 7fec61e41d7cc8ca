/*
 * Checks which animation state a rider shows for what the bike does, and how a menu rider walks
 * between two spots. Events on the cut scene channels switch the rider between intro poses and
 * riding, and the riding states follow only about a second after the intro's end. From then on the
 * state comes from speed, brake and lean, which the tests write directly or bring about by keys.
 */
#include "bike/AnimationController.h"
#include "bike/AnimatorSwitcher.h"
#include "bike/MenuAnimator.h"
#include "content/models/RiderAnimations.h"
#include "content/models/RiderModel.h"
#include "foundation/Channels.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/animation/Skeleton.h"
#include "platform/physics/RigidBody.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using RiderAnimationTest = BikeTest;

TEST_F(RiderAnimationTest, SpeedBrakeAndLeanChooseTheState) {
    // A bare body, high in the air, whose speed and lean the test can hold.
    SceneObject& bike = Instantiate(
        [](SceneObject& root) {
            // Without gravity the body keeps its height and the velocity the test writes. The lean
            // goes on the child node, apart from the body.
            root.Add<RigidBody>().useGravity = false;
            SceneObject& rider = root.AddChild("Leaning").AddChild("Rider");
            rider.Add<Animator>(riderAnimations::Riding());
            rider.Add<OpponentAnimationController>();
        },
        {0, 50, 0});
    auto& animator = *bike.FindInChildren<Animator>();
    auto& controller = *bike.FindInChildren<AnimationController>();
    bike.Get<RigidBody>().velocity = {0, 0, 2};
    RunFor(0.5f);
    EXPECT_EQ(animator.StateName(), "Ready");
    Shared<OnCutSceneEnded>().InvokeEvent();
    RunFor(0.9f);
    EXPECT_EQ(animator.StateName(), "Idle") << "for a second after the intro";
    RunFor(0.2f);

    // Roll runs round to 360 degrees: 359.5 is half a degree to the other side and counts as
    // upright like 0.5, while 359.05, almost one degree, does not. So 31 is a left lean and 314,
    // or -46, a right one. The rows run in sequence on one animator, so each starts from the state
    // the row before left.
    const struct {
        float speed;
        bool brake;
        float roll;
        const char* state;
    } steps[] = {{0.5f, false, 0, "acc"},         {5, true, 0, "acc"},
                 {4, false, 0, "InSpeed"},        {0.4f, false, 0, "Idle"},
                 {6, true, 0, "InSpeed"},         {12, false, 0.5f, "InSpeedCont"},
                 {30, true, 0.5f, "InSpeed"},     {30, false, 89.5f, "InSpeed"},
                 {30, false, 359.05f, "InSpeed"}, {30, false, 359.5f, "InSpeedCont"},
                 {30, false, 31, "LeftTurn"},     {5, false, 314, "RightTurn"}};
    for (const auto& step : steps) {
        bike.Get<RigidBody>().velocity = {0, 0, step.speed};
        bike.Child(0).SetLocalEulerAngles({0, 0, step.roll});
        controller.OnBrake(step.brake);
        Frames(2);
        EXPECT_EQ(animator.StateName(), step.state) << step.speed << " m/s at " << step.roll << " degrees";
    }
    // Two frames after RightTurn was entered its time is already about 3, so the state is not
    // played from zero.
    EXPECT_NEAR(animator.StateTime(), 3, 0.01f);
}

TEST_F(RiderAnimationTest, ThePlayerKeepsBothHandsOnTheTurnedBarAndPaddlesInReverse) {
    BikeControl& bike = PlayerBike();
    Shared<OnCutSceneEnded>().InvokeEvent();
    bike.StartDriving();
    SceneObject& rider = *bike.bikeSetting.bikerMan;
    // Longer than the second of Idle that follows the intro, so the turn state can be reached.
    RunFor(1.2f);
    Press(Key::Right);
    AccelerateTo(bike, 45);

    const auto& hands = rider.Get<PlayerAnimationController>();
    const auto miss = [&](int hand, const SceneObject& grip) {
        // The pose is given in the rider's space and the grip's position in the world's, so the
        // bone is transformed first.
        return glm::distance(rider.TransformPoint(rider.Get<Skeleton>().CurrentPose()[hand].position), grip.Position());
    };
    EXPECT_EQ(rider.Get<Animator>().StateName(), "RightTurn");
    EXPECT_LT(miss(RiderBone::RightHand, *hands.IK_rightHandTarget), 0.005f);
    EXPECT_LT(miss(RiderBone::LeftHand, *hands.IK_leftHandTarget), 0.05f);

    for (const Key key : {Key::Right, Key::Up}) Release(key);
    Press(Key::Down);
    EXPECT_TRUE(RunUntil([&] { return rider.Get<Animator>().StateName() == "Reverse"; }, 8));
}

TEST_F(RiderAnimationTest, RidersFidgetDuringTheIntroButNotInATutorial) {
    const auto& switcher = ComputerBike().bikeSetting.bikerMan->Get<AnimatorSwitcher>();
    const Animator& animator = *switcher.animator;
    gameplay.IsTutorial = true;
    Shared<OnCutSceneStarted>().InvokeEvent({});
    EXPECT_EQ(animator.Animations(), switcher.GameplayAnimator);

    gameplay.IsTutorial = false;
    Shared<OnCutSceneStarted>().InvokeEvent({});
    for (int pose = 0; pose < 3; ++pose) {
        RunFor(pose == 0 ? 0.3f : 5);
        EXPECT_THAT(std::string(animator.StateName()), testing::MatchesRegex("[1-7]"));
    }
    Shared<OnCutSceneEnded>().InvokeEvent();
    const float speed = animator.speed;
    // During the intro the poses were looked at up to 5 s apart, so 6 s leave time for another one
    // to show.
    RunFor(6);
    EXPECT_EQ(animator.Animations(), switcher.GameplayAnimator);
    EXPECT_EQ(animator.speed, speed) << "no further pose was drawn";
}

using MenuAnimatorTest = EngineTest;

TEST_F(MenuAnimatorTest, TheRiderWalksOutAndBackAndCanBeTurnedRound) {
    const Vec3 first(0), second(0, 0, 1.2f);
    Ref<MenuAnimator> walker;
    // The function runs when the scene loads, so walker stays empty until then and the test has to
    // wait for it.
    Scenes::Register(2, "New_UI", [&](Scene& scene) {
        // Only its two spots are needed, so it is left asleep.
        SceneObject& holder = scene.AddObject("Menu");
        holder.SetActive(false);
        MainMenuUIHandler::Instance = holder.Add<MainMenuUIHandler>();
        MainMenuUIHandler::Instance->TargetFirstTransform = scene.AddObject("First", first);
        MainMenuUIHandler::Instance->TargetSecondTransform = scene.AddObject("Second", second);
        walker = Instantiate(MenuRider(), first, Euler(0, 90, 0)).Get<MenuAnimator>();
        walker->PlayerWalkIn();
    });
    Scenes::Load("New_UI");
    ASSERT_TRUE(RunUntil([&] { return bool(walker); }, 1));
    EXPECT_FALSE(walker->isWalk) << "not before the first frame";
    Frames(2);
    const auto expectStandingAt = [&](Vec3 spot) {
        EXPECT_LT(glm::distance(walker->Object().Position(), spot), 0.002f);
        EXPECT_GT(walker->Object().Forward().z, 0.99f);
        EXPECT_EQ(walker->animator->StateName(), "Idle");
    };
    expectStandingAt(first);

    walker->PlayerWalkOut();
    RunFor(1);
    // The spots lie 1.2 m apart and 0.6 m are walked in the first second, so the whole way takes 2
    // s. Turned round here, the rider has 0.6 m to go back, hence the 1.2 s below, and 2.2 s for
    // the full walk.
    EXPECT_NEAR(walker->Object().Position().z, 0.6f, 0.02f);
    EXPECT_EQ(walker->animator->StateName(), "HumanoidWalk");
    walker->PlayerWalkIn();
    RunFor(1.2f);
    expectStandingAt(first);

    walker->PlayerWalkOut();
    RunFor(2.2f);
    expectStandingAt(second);
}

}  // namespace
}  // namespace kd
