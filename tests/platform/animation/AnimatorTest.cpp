/*
 * Checks how an animator plays clips, raises their cues and moves between states, and how a
 * skeleton gets its pose from it. The clips are made in code. Those of the first tests slide an
 * object and note their cues in the fixture; those of the skeleton tests set one bone and count
 * how often they are evaluated.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using testing::ElementsAre;
using When = AnimationTransition::When;

class AnimatorTest : public EngineTest {
protected:
    Animator& Animate(AnimationSet set) {
        return Spawn<Animator>([&](Animator& animator) { animator.SetAnimations(ShareAnimations(std::move(set))); });
    }

    /// A second long, sliding from x = 0 to 10, with a cue at each end and one in the middle.
    AnimationClip Slide(bool loops = false) {
        AnimationClip clip{
            .name = "Slide", .loops = loops, .objects = {{.position = {{{0, Vec3(0)}, {1, {10, 0, 0}}}}}}};
        // Each cue writes its own time into the fixture's `cues`, so that list shows both the
        // order and the number of calls.
        for (const float time : {0.0f, 0.5f, 1.0f})
            clip.cues.push_back({time, [this, time](auto&) { cues.push_back(time); }});
        return clip;
    }

    std::vector<float> cues;
};

TEST_F(AnimatorTest, PlaysForwardAndBackwardRaisingEachCueOnce) {
    Animator& animator = Animate({.states = {Slide()}, .speedParameter = "Speed"});
    RunFor(0.5f);
    EXPECT_NEAR(animator.Object().LocalPosition().x, 5, 0.3f);
    // Now 2.5 seconds into a clip of one second that does not loop: it rests exactly at its end
    // and raises nothing more.
    RunFor(2);
    EXPECT_EQ(animator.Object().LocalPosition().x, 10);
    EXPECT_THAT(cues, ElementsAre(0, 0.5f, 1));

    cues.clear();
    // Until the parameter is set, the clip plays at its normal speed. At -2 it runs backward from
    // its end in half a second, and the cue it starts on is raised too.
    animator.SetFloat("Speed", -2);
    animator.Play("Slide", 1);
    RunFor(0.6f);
    EXPECT_EQ(animator.Object().LocalPosition().x, 0);
    EXPECT_THAT(cues, ElementsAre(1, 0.5f, 0));
}

TEST_F(AnimatorTest, ALoopRaisesItsCuesOnEveryLap) {
    Animate({.states = {Slide(true)}});
    // One whole lap and 0.7 of the next: the turn raises both the cue at the end and the one at
    // the beginning.
    RunFor(1.7f);
    EXPECT_THAT(cues, ElementsAre(0, 0.5f, 1, 0, 0.5f));
}

TEST_F(AnimatorTest, StandsStillWhenDisabledOrPausedAndStartsOverWhenReactivated) {
    Animator& scaled = Animate({.states = {Slide()}});
    Animator& unscaled = Animate({.states = {Slide()}});
    unscaled.unscaledTime = true;
    Time::SetScale(0);
    // Fifteen frames are a quarter of a second, counted only by the unscaled animator. The fifteen
    // while disabled add nothing, and enabling it again keeps the time.
    Frames(15);
    unscaled.SetEnabled(false);
    Frames(15);
    unscaled.SetEnabled(true);
    EXPECT_EQ(scaled.StateTime(), 0);
    EXPECT_NEAR(unscaled.StateTime(), 0.25f, 0.01f);

    // Unlike disabling, switching the object off and on starts the state over.
    unscaled.Object().SetActive(false);
    unscaled.Object().SetActive(true);
    EXPECT_EQ(unscaled.StateTime(), 0);
}

TEST_F(AnimatorTest, FollowsTriggersParametersAndClipEnds) {
    // Wave returns to Rest without a condition once its half second has played. The empty source
    // name lets Walk be entered from whatever state is playing.
    Animator& animator = Animate(
        {.states = {{.name = "Rest"}, {.name = "Wave", .length = 0.5f}, {.name = "Walk", .loops = true}},
         .transitions = {
             {"Rest", "Wave", When::Triggered, "Go"}, {"Wave", "Rest"}, {"", "Walk", When::Equals, "Pace", 2}}});
    animator.SetTrigger("Go");
    Frames();
    EXPECT_EQ(animator.StateName(), "Wave");
    RunFor(0.7f);
    EXPECT_EQ(animator.StateName(), "Rest") << "the trigger was used up";

    animator.SetInteger("Pace", 2);
    RunFor(0.5f);
    EXPECT_EQ(animator.StateName(), "Walk");
    EXPECT_NEAR(animator.StateTime(), 0.5f, 0.03f) << "a lasting condition does not restart its state";

    // An unknown state is ignored and the present one goes on.
    animator.Play("Missing");
    EXPECT_EQ(animator.StateName(), "Walk");
}

/// An arm of two one-metre bones that hangs from a shoulder, which the states "Here" and "There" put at x = 0 and 1.
class SkeletonTest : public AnimatorTest {
protected:
    SkeletonTest() {
        const auto at = [this](const char* name, float x) {
            // Only the shoulder is placed; each evaluation is counted in `posings`.
            return AnimationClip{.name = name, .pose = [this, x](float, std::vector<Pose>& bones) {
                                     bones[0].position.x = x;
                                     ++posings;
                                 }};
        };
        Instantiate(
            [&](SceneObject& root) {
                animator = root.Add<Animator>(ShareAnimations({.states = {at("Here", 0), at("There", 1)}}));
                skeleton = root.Add<Skeleton>();
                SceneObject& shoulder = root.AddChild("Shoulder");
                SceneObject& elbow = shoulder.AddChild("Elbow", -WorldUp);
                // The order gives the indices: 0 is the shoulder, 1 the elbow, 2 the hand. The
                // limb below and InWorld rely on it.
                skeleton->bones = {shoulder, elbow, elbow.AddChild("Hand", -WorldUp)};
                skeleton->limbs[int(Limb::RightHand)] = {0, 1, 2};
            },
            {5, 0, 0}, Euler(0, 90, 0));
    }

    // Poses are in the space of the skeleton's object, which stands at x = 5 and is turned by 90
    // degrees, so mixing up local and world space would show.
    Vec3 InWorld(int bone) { return skeleton->Object().TransformPoint(skeleton->CurrentPose()[bone].position); }

    Ref<Animator> animator;
    Ref<Skeleton> skeleton;
    int posings = 0;
};

TEST_F(SkeletonTest, ACrossFadeAskedForInEveryFrameStillArrivesAndCostsNoPosing) {
    const auto fadeFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Asking again must not restart a fade under way; otherwise it would never get past
            // its first frame.
            animator->CrossFade("There", 1);
            Frames();
        }
    };
    fadeFor(15);
    // Has to come before the first CurrentPose, since asking for the pose is what evaluates the
    // clips. After 15 frames the fade of one second is a quarter done, hence 0.25.
    EXPECT_EQ(posings, 0);
    EXPECT_NEAR(skeleton->CurrentPose()[0].position.x, 0.25f, 0.02f);
    fadeFor(50);
    EXPECT_EQ(skeleton->CurrentPose()[0].position.x, 1);
}

TEST_F(SkeletonTest, AHandReachesItsGoalWithoutStretching) {
    Vec3 goal{5.5f, -1, 0.6f};
    const Vec3 hint{5, 0, -3};
    // The goal is captured by reference, so the change below takes effect in the next pose.
    animator->ikPass.Subscribe(*this, [&] { animator->Goal(Limb::RightHand) = {{goal}, 1, 0, hint, 1}; });
    EXPECT_LT(glm::distance(InWorld(2), goal), 1e-3f);
    EXPECT_LT(InWorld(1).z, 0) << "the elbow points to the hint";

    // Nine metres from the shoulder, but the arm is two metres long: it points straight at the
    // goal and the hand stops at z = 2.
    goal = {5, 0, 9};
    EXPECT_LT(glm::distance(InWorld(2), Vec3(5, 0, 2)), 1e-2f);
}

TEST_F(SkeletonTest, DisablingTheAnimatorHandsThePoseToTheBonesAndTheSkinFollowsThem) {
    animator->Play("There");
    const Vec3 hand = InWorld(2);
    EXPECT_EQ(skeleton->bones[0]->LocalPosition().x, 0) << "asking for the pose moves nothing";

    // Disabling writes the last pose into the bones. From then on they can be moved by hand and
    // the skin follows them.
    animator->SetEnabled(false);
    EXPECT_LT(glm::distance(skeleton->bones[2]->Position(), hand), 1e-4f);
    skeleton->bones[2]->SetPosition({1, 2, 3});
    std::vector<Mat4> skin;
    skeleton->SkinMatrices(skin);
    // At rest the hand lies two metres below the shoulder, at (0, -2, 0). Its skin matrix must
    // carry that point to where the bone was put.
    EXPECT_LT(glm::distance(Vec3(skin[2] * Vec4(0, -2, 0, 1)), Vec3(1, 2, 3)), 1e-4f);
}

}  // namespace
}  // namespace kd
