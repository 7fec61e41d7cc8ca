/*
 * Runs the race camera through its whole life: the intro handover, chase views, reversing, fences,
 * a crash and the views after the finish. The fixture builds a bike with a rider and five camera
 * spots, then instantiates the camera and assigns the bike to it. Tests change the bike's fields
 * or position directly, let frames pass and measure where the camera is and where it looks.
 * Positions are world coordinates, with the bike at x 100, z 50 and facing along x.
 */
#include "bike/BikeControl.h"
#include "content/templates/RaceCamera.h"
#include "foundation/GameLayers.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/camera/BikeCamera.h"
#include "presentation/camera/CameraShakeHandler.h"
#include "presentation/camera/DynamicCamera.h"
#include "support/PlayerDataTest.h"

namespace kd {
namespace {

/// The real camera behind a bike that faces along x. The bike is inactive, so its fields stay as a test sets them.
class BikeCameraTest : public PlayerDataTest {
protected:
    BikeCameraTest() {
        body.SetActive(false);
        body.Add<RigidBody>();
        bike = body.Add<BikeControl>();
        bike->BikeInput = body.Add<BikeInputBase>();
        bike->maxSpeed = 200;
        SceneObject& rider = body.AddChild("Rider");
        rider.AddChild("Skin");
        rider.AddChild("Hips");
        bike->bikeSetting.bikerMan = rider;
        // Spots lie one unit up and i units to the bike's right, which is towards smaller z in the
        // world. An on-bike view number v uses the spot at index v - 1.
        for (int i = 0; i < 5; ++i) bike->bikeSetting.cameraSwitchView.emplace_back(body.AddChild("Spot", {i, 1, 0}));

        Scenes::Build([] { AddRaceCameraSupport(Scenes::Active()); });
        chase = Instantiate(BuildRaceCamera, NewObject("CameraHolder")).Get<BikeCamera>();
        chase->AssignBikeTarget(body, rider);
    }

    void Press(Key key) {
        // Down and up are both fed before a frame runs, so even the shortest press must be
        // noticed.
        Shared<Input>().FeedKey(key, true);
        Shared<Input>().FeedKey(key, false);
        Frames(2);
    }
    Vec3 Eye() const { return chase->Object().Position(); }
    // Positive while the camera is behind the bike and negative once it is in front, as the bike
    // faces along x. An eye at x 93.58 gives 6.42.
    float MetresBehind() const { return body.Position().x - Eye().x; }

    // Initialised before the constructor's body runs, which already adds components to it.
    SceneObject& body = Scenes::Active().AddObject("Bike", {100, 1, 50}, Euler(0, 90, 0));
    Ref<BikeControl> bike;
    Ref<BikeCamera> chase;
};

TEST_F(BikeCameraTest, TakesTheScreenAfterTheIntroAlreadyBehindTheBike) {
    Frames();
    EXPECT_EQ(Camera::Main(), nullptr);
    Shared<GameplayData>().qualitySetting.CurrentQuality = Quality::Low;
    Shared<OnCutSceneEnded>().InvokeEvent();
    ASSERT_EQ(Camera::Main(), chase->_camera.Get());
    EXPECT_EQ(Camera::Main()->farClip, 1000);
    EXPECT_NEAR(MetresBehind(), 6.42f, 0.2f);

    // On a 1280 by 720 screen the bike must be centred sideways and a little off the middle in
    // height.
    const Vec3 pixel = Camera::Main()->WorldToScreen(body.Position());
    EXPECT_NEAR(pixel.x, 640, 1);
    EXPECT_THAT(pixel.y, testing::AllOf(testing::Gt(360), testing::Lt(600)));
}

TEST_F(BikeCameraTest, SpeedWidensTheViewThenBringsStreaksAndInTheNearViewAShake) {
    struct Case {
        float speed;
        int view;
        float widening, streakSpeed;
        bool shakes;
    };
    // Widening grows with speed up to 15 at maxSpeed 200, so 80 gives 15 * 80 / 200 = 6. Streaks
    // are still absent at 80 and present at 100. The last case is faster but in view 1, so it must
    // not shake.
    for (const Case c : {Case{0, 0, 0, 0, false}, Case{80, 0, 6, 0, false}, Case{100, 0, 7.5f, 30, true},
                         Case{200, 1, 15, 60, false}}) {
        SCOPED_TRACE(c.speed);
        bike->speed = c.speed;
        chase->CurrentCameraViewIndex = c.view;
        Frames();
        EXPECT_FLOAT_EQ(chase->_camera->fieldOfView, chase->baseFieldOfView + c.widening);
        EXPECT_FLOAT_EQ(chase->_speedParticles->startSpeed, c.streakSpeed);
        EXPECT_EQ(chase->CameraShakeEffect->ShakeIsActive, c.shakes);
    }
}

TEST_F(BikeCameraTest, ThePlayerAlternatesBetweenTheChaseViewsAndLooksBackInReverse) {
    Press(Key::C);
    EXPECT_NEAR(MetresBehind(), 10.45f, 0.3f);
    Press(Key::C);
    EXPECT_NEAR(MetresBehind(), 6.42f, 0.2f);
    // With a single view left, the key must wrap back to index 0 and not step past the end.
    chase->cameraSwitchView.resize(1);
    Press(Key::C);
    EXPECT_EQ(chase->CurrentCameraViewIndex, 0);

    bike->Backward = true;
    bike->BikeInput->accel = -1;
    RunFor(2);
    EXPECT_NEAR(MetresBehind(), -6.42f, 0.2f);
}

TEST_F(BikeCameraTest, StaysInFrontOfAFenceAndNeverLeapsWhileTheBikeTurnsRoundBesideIt) {
    constexpr float FenceX = 98.5f;
    // The box is 4 wide around x 96.5, so its near face is at FenceX, 1.5 from the bike. The usual
    // chase distance of 6.42 would put the camera beyond it.
    SceneObject& fence = Scenes::Active().AddObject("Fence", {FenceX - 2, 3, 50});
    fence.layer = layers::Fence;
    Scenes::Build([&] { fence.Add<BoxCollider>().size = {4, 10, 40}; });
    Shared<OnCutSceneEnded>().InvokeEvent();
    Frames(3);
    // One degree a frame for a turn and a half. The last yaw, 629, equals 269, so the bike ends
    // facing away from the fence's far side of the scene, along negative x, and the final distance
    // is negative.
    for (int yaw = 90; yaw < 630; ++yaw) {
        const Vec3 before = Eye();
        body.SetEulerAngles({0, yaw, 0});
        Frames();
        ASSERT_GT(Eye().x, FenceX) << yaw;
        ASSERT_LT(glm::distance(Eye(), before), 0.3f) << yaw;
        ASSERT_LT(Angle(chase->Object().Forward(), body.Position() + WorldUp - Eye()), 27) << yaw;
    }
    RunFor(2);
    EXPECT_NEAR(MetresBehind(), -6.42f, 0.2f);
}

TEST_F(BikeCameraTest, TheDynamicRigDropsBackWhileTheThrottleIsOpen) {
    const SceneObject& rig = DynamicCamera::Instance->Object();
    RunFor(3);
    EXPECT_LT(glm::distance(rig.Position(), body.Position() + Vec3(-5, 3, 0)), 0.05f);
    // The key is never released, so the throttle stays open while the rig moves from 5 to 10
    // behind.
    Shared<Input>().FeedKey(Key::Up, true);
    RunFor(3);
    EXPECT_LT(glm::distance(rig.Position(), body.Position() + Vec3(-10, 3, 0)), 0.05f);
    EXPECT_LT(Angle(rig.Forward(), body.Position() - rig.Position()), 0.1f);
}

TEST_F(BikeCameraTest, WatchesACrashFromWhereItIsThenFollowsTheBikeAlongAFenceAndChasesAgain) {
    // The fence fills z 46 to 48, beside the bike at z 50, so an eye above z 48 is still on the
    // starting side.
    SceneObject& fence = Scenes::Active().AddObject("Fence", {110, 3, 47});
    fence.layer = layers::Fence;
    Scenes::Build([&] { fence.Add<BoxCollider>().size = {100, 10, 2}; });
    Frames();
    const Vec3 before = Eye();
    SceneObject& hips = *body.FindChild("Hips");
    const Vec3 rider = body.Position() + Vec3(3, 0, 2);
    // Moves the hips off the bike as a thrown rider. The camera must then aim halfway between the
    // two without moving.
    hips.SetPosition(rider);
    bike->crash = true;
    RunFor(1);
    EXPECT_EQ(Eye(), before) << "the bike is still near";
    EXPECT_LT(Angle(chase->Object().Forward(), (rider + body.Position()) / 2.0f - before), 0.5f) << "both in view";

    // The bike slides on, to the far side of a fence, and the rider stays behind.
    body.SetPosition({140, 1, 40});
    // The hips hang under the body and were carried along with it, so they are put back where the
    // rider fell.
    hips.SetPosition(rider);
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        ASSERT_GT(Eye().z, 48) << "through the fence at frame " << frame;
    }
    // Drops the height, so that only the distance over the ground is measured.
    const Vec3 across = (body.Position() - Eye()) * Vec3(1, 0, 1);
    EXPECT_THAT(glm::length(across), testing::AllOf(testing::Gt(7.5f), testing::Lt(9)));
    EXPECT_LT(Angle(chase->Object().Forward(), body.Position() - Eye()), 2);

    bike->crash = false;
    RunFor(2);
    EXPECT_NEAR(MetresBehind(), 6.42f, 0.2f);
}

TEST_F(BikeCameraTest, AfterTheFinishItRidesOnTheBikeThenWaitsBesideTheTrack) {
    bike->isAIPlayer = true;
    chase->CurrentCameraViewIndex = 3;
    Frames();
    EXPECT_EQ(Eye(), chase->cameraSwitchView[2]->Position());
    EXPECT_LT(Angle(chase->Object().Forward(), chase->cameraSwitchView[2]->Forward()), 0.1f) << "a cut, not a swing";

    // There are only five spots, so 9 finds no target. The frame logs one message, the view change
    // logs the other, and the streaks must not be playing.
    chase->CurrentCameraViewIndex = 9;
    Frames();
    EXPECT_EQ(Logged("cameraTarget Null:: "), 1);
    chase->ChangeCameraView();
    EXPECT_EQ(Logged("cameraTarget Null !!! "), 1);
    EXPECT_FALSE(chase->_speedParticles->IsPlaying());

    chase->cameraTarget = Scenes::Active().AddObject("Trackside", {0, 5, 0});
    Frames();
    EXPECT_EQ(Eye(), Vec3(0, 5, 0));
    EXPECT_LT(Angle(chase->Object().Forward(), body.Position() - Eye()), 0.1f);

    // Its lens keeps the bike about as large in the picture, until it would be wider than the chase's.
    const auto frameAtTheBike = [&](float metres) {
        chase->cameraTarget->SetPosition(body.Position() + Vec3(0, 0.5f, -metres));
        Frames();
        // Height of the picture at the bike's distance. To keep it at 9, the lens needs about 25
        // degrees at 20 metres and 9 degrees at 60. At 3 metres it would need over 110, so the
        // chase's own field of view is the limit.
        return 2 * metres * std::tan(chase->_camera->fieldOfView * DegToRad / 2);
    };
    for (const float metres : {20, 40, 60}) EXPECT_NEAR(frameAtTheBike(metres), 9, 0.2f) << metres;
    frameAtTheBike(3);
    EXPECT_FLOAT_EQ(chase->_camera->fieldOfView, chase->baseFieldOfView);
}

TEST_F(BikeCameraTest, AnOnBikeViewStaysOutOfTheFenceBesideTheBikeAndTheGroundUnderIt) {
    // The fence's near face is at z 47.5 and the top of the ground at y 0. The limits below
    // therefore ask for a quarter of a unit of clearance from both.
    SceneObject& fence = Scenes::Active().AddObject("Fence", {100, 3, 46.5f});
    fence.layer = layers::Fence;
    SceneObject& ground = Scenes::Active().AddObject("Ground", {100, -0.5f, 50});
    Scenes::Build([&] {
        fence.Add<BoxCollider>().size = {100, 10, 2};
        ground.Add<BoxCollider>().size = {100, 1, 100};
    });
    // A spot low on the far side of a bike that leans right over.
    chase->cameraSwitchView[1]->SetLocalPosition({-2.3f, -1.5f, 0});
    bike->isAIPlayer = true;
    // View 2 has its spot at y -0.5, under the ground, and view 5 at z 46, inside the fence, so
    // both must be moved. View 3 is clear at z 48 and must be used exactly.
    for (const int view : {2, 3, 5}) {
        chase->CurrentCameraViewIndex = view;
        Frames();
        const Vec3 spot = chase->cameraSwitchView[view - 1]->Position();
        EXPECT_GT(Eye().z, 47.75f) << view;
        EXPECT_GT(Eye().y, 0.25f) << view;
        EXPECT_EQ(Eye() == spot, spot.z > 47.8f && spot.y > 0.3f) << view;
    }
}

TEST_F(BikeCameraTest, TheResetKeyStandsTheBikeUpAtMostOnceInTwoSeconds) {
    const auto standsUp = [&] {
        body.SetEulerAngles({0, 90, 70});
        Press(Key::G);
        return Angle(body.Up(), WorldUp) < 1;
    };
    EXPECT_TRUE(standsUp());
    RunFor(1.5f);
    EXPECT_FALSE(standsUp());
    // Brings the time since the first press to just over two seconds. It passes only if the
    // refused press in between did not restart the wait.
    RunFor(0.6f);
    EXPECT_TRUE(standsUp());
}

}  // namespace
}  // namespace kd
