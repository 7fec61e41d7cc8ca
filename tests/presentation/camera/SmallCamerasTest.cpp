/*
 * Tests the smaller cameras one by one: the map view, the garage orbit, a follow camera, a rig
 * that switches by speed, its shake, and a director that blends between shots. Each test builds
 * just the objects its camera needs, feeds it input, a target or a speed, and compares the settled
 * result with a position or value worked out by hand.
 */
#include "bike/BikeControl.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "presentation/camera/GarageCamera.h"
#include "presentation/camera/MapCameraFollow.h"
#include "presentation/camera/spare/CameraFollow.h"
#include "presentation/camera/spare/CameraHandler.h"
#include "presentation/camera/spare/CameraShake.h"
#include "race/SpawningSystem.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using SmallCamerasTest = EngineTest;

TEST_F(SmallCamerasTest, TheMapCameraTurnsWithTheBikeAtItsOwnHeight) {
    SceneObject& rig = NewObject("Rig");
    rig.AddChild("Camera").Add<MapCameraFollow>().offsetY = 100;
    Frames();
    // Height, pitch and roll are set so that copying them would show. Only x, z and the yaw of 90
    // may reach the rig.
    SceneObject& bike = Scenes::Active().AddObject("Bike", {5, 30, 7}, Euler(10, 90, 25));
    SpawningSystem::PlayerBikeSpawned.Raise(bike);
    Frames();
    EXPECT_EQ(rig.Position(), Vec3(5, 100, 7));
    EXPECT_LT(Angle(rig.Rotation(), Euler(0, 90, 0)), 0.1f);
}

TEST_F(SmallCamerasTest, TheGarageOrbitFollowsADragWithinItsPitchAndThenTurnsByItself) {
    GarageCamera& orbit = Spawn<GarageCamera>([](GarageCamera& camera) {
        camera.target = NewObject("Bike");
        camera.presetDistance = {4};
        camera.lookAtOffset = {Vec3(0)};
    });
    Input& input = Shared<Input>();
    input.FeedTouch(0, TouchPhase::Began, {900, 0});
    for (int i = 1; i <= 60; ++i) {
        // Drags 10 left and 40 up a frame, far more than the pitch allows, so the orbit must stop
        // at 80 degrees.
        input.FeedTouch(0, TouchPhase::Moved, {900 - 10 * i, 40 * i});
        Frames();
    }
    EXPECT_FALSE(orbit.autoRotateOn);
    EXPECT_LT(orbit.velocityX, -1);
    EXPECT_NEAR(orbit.Object().EulerAngles().x, 80, 0.1f);

    input.FeedTouch(0, TouchPhase::Ended, {300, 700});
    RunFor(6);
    // The drag left a negative velocity, so reaching 0.5 shows both that it died away and that the
    // orbit now turns by itself.
    EXPECT_NEAR(orbit.velocityX, 0.5f, 0.05f);
    // The point 4 ahead of the camera, its preset distance, must fall on the bike at the origin.
    EXPECT_LT(glm::length(orbit.Object().TransformPoint({0, 0, 4})), 0.02f) << "the bike is not in the middle";
}

TEST_F(SmallCamerasTest, TheFollowCameraSettlesBehindAndAboveItsTarget) {
    CameraFollow& camera = Spawn<CameraFollow>();
    // A yaw of 270 faces negative x, so behind is positive x. The camera settles 10 behind and 5
    // above the target's height of 1.
    camera.target = Scenes::Active().AddObject("Target", {0, 1, 0}, Euler(0, 270, 0));
    RunFor(5);
    EXPECT_LT(glm::distance(camera.Object().Position(), Vec3(10, 6, 0)), 0.05f);
}

TEST_F(SmallCamerasTest, TheRigChoosesItsCameraBySpeedUnlessItIsLookingBack) {
    SceneObject& body = NewObject("Bike");
    body.SetActive(false);
    BikeControl& bike = body.Add<BikeControl>();
    bike.BikeInput = body.Add<BikeInputBase>();
    bike.maxSpeed = 100;
    CameraHandler& rig = Spawn<CameraHandler>();
    rig.bike_controller = bike;
    rig.FollowAt = NewObject("Follow");
    rig.CustomLookAt = NewObject("Look");
    for (auto* camera : {&rig.IdleCamera, &rig.SpeedCamera, &rig.backCamera, &rig.CutSceneCamera}) {
        *camera = Spawn<VirtualCamera>();
    }
    RunFor(1.1f);

    const auto idleAndSpeedAt = [&](float speed) {
        bike.speed = speed;
        Frames();
        return std::pair(rig.IdleCamera->IsEnabled(), rig.SpeedCamera->IsEnabled());
    };
    EXPECT_EQ(idleAndSpeedAt(34), std::pair(true, false));
    // At exactly 35 of a maxSpeed of 100 neither camera is on. The idle one needs less and the
    // speed one more.
    EXPECT_EQ(idleAndSpeedAt(35), std::pair(false, false));
    EXPECT_EQ(idleAndSpeedAt(36), std::pair(false, true));
    rig.ToggleCamera(true);
    EXPECT_EQ(idleAndSpeedAt(36), std::pair(false, false));
    EXPECT_TRUE(rig.backCamera->IsEnabled());
}

TEST_F(SmallCamerasTest, TheRigsShakeEasesInFromItsSpeedAndOutBelowIt) {
    SceneObject& body = NewObject("Bike");
    body.SetActive(false);
    CameraShake& shake = Spawn<CameraShake>();
    shake.MotorController = body.Add<BikeControl>();
    shake.IngameCam = Spawn<VirtualCamera>();
    shake.ShakeVal = 2;
    shake.MotorController->speed = 115;
    RunFor(1);
    // Easing towards 2 at a rate of one per second gives 2 * (1 - 1/e), about 1.26, after a
    // second. Fading at the same rate leaves about 0.46 one second later.
    EXPECT_NEAR(shake.IngameCam->noise.amplitude, 1.27f, 0.03f);
    shake.MotorController->speed = 114;
    RunFor(1);
    EXPECT_NEAR(shake.IngameCam->noise.amplitude, 0.46f, 0.03f);
}

TEST_F(SmallCamerasTest, TheDirectorCutsToItsFirstShotAndBlendsToLaterOnes) {
    const auto addShot = [](float x, int priority) -> VirtualCamera& {
        auto& shot = Scenes::Active().AddObject("Shot", {x, 0, 0}).Add<VirtualCamera>();
        shot.priority = priority;
        // Ties the lens to the position, so one blend can be checked on both. Halfway from x 10 to
        // 20 the field of view is 45.
        shot.fieldOfView = 30 + x;
        return shot;
    };
    Camera& camera = Spawn<Camera>();
    camera.Object().Add<CameraDirector>();
    addShot(10, 5);
    // A lower priority must lose even though the shot was added later.
    addShot(99, 1);
    Frames();
    EXPECT_EQ(camera.Object().Position().x, 10);

    // With equal priority the newer shot takes over, and half a second brings the camera halfway.
    VirtualCamera& later = addShot(20, 5);
    RunFor(0.5f);
    EXPECT_NEAR(camera.Object().Position().x, 15, 0.1f);
    EXPECT_NEAR(camera.fieldOfView, 45, 0.1f);
    // The way back has to start from x 15, where the camera is now, and not from either shot.
    later.SetEnabled(false);
    Frames();
    EXPECT_NEAR(camera.Object().Position().x, 15, 0.1f) << "an interrupted blend must not jump";
    RunFor(1);
    EXPECT_EQ(camera.Object().Position().x, 10);
}

}  // namespace
}  // namespace kd
