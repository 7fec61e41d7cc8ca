/*
 * Rides the older motorbike with fed keys through its gears, reverse, turns, crashes and
 * elimination. Equip adds the components that work beside the controller, and the tests then wait
 * for its state to change, within a time limit. Keys stay down until they are let go, so a bike
 * told to accelerate goes on doing so through a crash and after it.
 */
#include "bike/legacy/ControlParticles.h"
#include "bike/legacy/KeyboardBikeController.h"
#include "bike/legacy/SmoothFollowCSharp.h"
#include "bike/legacy/TyreSkidMarks.h"
#include "platform/render/ParticleSystem.h"
#include "support/OlderBikeTest.h"

namespace kd {
namespace {

using testing::ElementsAre;

// Stands in for the track by always giving the same point, which Equip places at x = 200, facing
// along +x, far from where the bike starts.
struct FixedResetPoint : Component, ICurrentTrackPosition {
    SceneObject& point = NewObject("ResetPoint");
    SceneObject* CurrentTrackPosition() const override { return &point; }
};

class MotorControllerTest : public OlderBikeTest {
protected:
    static void Equip(MotorController& bike) {
        SceneObject& root = bike.Object();
        root.Add<KeyboardBikeController>().Bike_Input = bike.Bike_Input;
        root.Add<FixedResetPoint>().point.SetPose({200, 0, 0}, Euler(0, 90, 0));
        root.Add<TrailSkidMarks>().rearTrailRenderer = root.Add<TrailRenderer>();
        auto& decals = root.Add<TyreSkidMarks>();
        decals.linkToBike = bike;
        decals.skidMarkDecal = NewObject("Decal");
        auto& particles = root.Add<ControlParticles>();
        particles.dirt = root.AddChild("Dirt").Add<ParticleSystem>();
        particles.dirtParticlesInfo = {{tags::Sand, colors::Yellow, 1}, {tags::Road, colors::Grey, 2}};
    }

    static void Hold(Key key, bool down = true) { Shared<Input>().FeedKey(key, down); }
    // Leaves the key held. A failed ASSERT returns from this function only, so the test that
    // called it goes on.
    void AccelerateTo(int speed) {
        Hold(Key::Up);
        ASSERT_TRUE(RunUntil([&] { return bike.BikeSpeed >= speed; }, 15)) << bike.BikeSpeed;
    }

    // Equip runs while the bike is being added, and root is taken from bike, so bike has to be
    // declared first.
    MotorController& bike = AddBike(tags::Player, Equip);
    SceneObject& root = bike.Object();
};

TEST_F(MotorControllerTest, ShiftsUpThroughTheGearsBrakesDownThroughThemAndThenReverses) {
    Shared<GameplayData>().qualitySetting.CurrentQualityNumber = 2;
    std::vector<bool> cameraSwitches;
    MotorController::SwitchCamera.Subscribe(*this, [&](bool reversing) { cameraSwitches.push_back(reversing); });
    // The speeds rise within a single run, so each gear is reached from the one below it.
    for (const auto& [speed, gear] : {std::pair{15, 0}, {30, 1}, {60, 2}, {80, 3}}) {
        AccelerateTo(speed);
        EXPECT_EQ(bike.currentGear, gear);
    }
    EXPECT_EQ(bike.ReadMotor().groundIndex, 2);
    EXPECT_LT(glm::distance(root.Get<TyreSkidMarks>().skidMarkDecal->Position(), bike.rearWheel->Position()), 1.5f);

    Hold(Key::Up, false);
    Hold(Key::Z);
    Frames(3);
    EXPECT_TRUE(root.Get<TrailRenderer>().emitting);
    EXPECT_LT(bike.ReadMotor().rearSidewaysStiffness, 0.5f);
    // The same key brakes first and then reverses, once the bike has slowed enough.
    ASSERT_TRUE(RunUntil([&] { return bike.isReversing; }, 6));
    EXPECT_EQ(bike.currentGear, 0);

    const float turningPoint = root.Position().z;
    RunFor(2);
    EXPECT_LT(root.Position().z, turningPoint - 2);
    EXPECT_FALSE(root.Get<TrailRenderer>().emitting);
    Hold(Key::Z, false);
    Frames(3);
    // One call as reversing starts and one as it ends; a call on each frame would make the list
    // longer.
    EXPECT_THAT(cameraSwitches, ElementsAre(true, false));
}

TEST_F(MotorControllerTest, TurnsAndLeansToTheRightWithTheCameraBehindIt) {
    auto& camera = Spawn<SmoothFollowCSharp>();
    AccelerateTo(60);
    Hold(Key::Right);
    RunFor(1);

    EXPECT_GT(root.Forward().x, 0.5f);
    EXPECT_GT(root.InverseTransformDirection(bike.leanTransform->Up()).x, 0.15f);
    // In the bike's own frame a negative z is behind it, whichever way it has turned by now.
    const Vec3 seat = root.InverseTransformPoint(camera.Object().Position());
    EXPECT_LT(seat.z, -7);
    EXPECT_NEAR(seat.y, camera.height, 1);
}

TEST_F(MotorControllerTest, AHardHitCrashesItAndItRidesOnFromItsTrackPosition) {
    // The box stands 80 m ahead to leave room for a run-up; the gentle knock below has one only 6
    // m ahead.
    AddBox({0, 2, 80}, {40, 4, 4});
    Hold(Key::Up);
    ASSERT_TRUE(RunUntil([&] { return bike.crashed; }, 10));
    EXPECT_EQ(GameStateController::Instance->CurrentGameState, GameState::CRASH);
    EXPECT_FALSE(bike.rider->IsActive());

    ASSERT_TRUE(RunUntil([&] { return !bike.crashed; }, 0.6f));
    EXPECT_EQ(GameStateController::Instance->CurrentGameState, GameState::GAMEPLAY);
    EXPECT_TRUE(bike.rider->IsActive());
    EXPECT_NEAR(root.Position().x, 200, 0.5f);
    EXPECT_LE(std::abs(root.Position().z), 9.1f);

    RunFor(2);
    // The up key has been held since the start, so the bike pulls away along +x from the reset
    // point without a new press.
    EXPECT_GT(root.Position().x, 205);
    EXPECT_GT(root.Up().y, 0.99f);
}

TEST_F(MotorControllerTest, AGentleKnockIsNoCrashAndAnEliminatedBikeStaysOut) {
    AddBox({0, 2, 6}, {40, 4, 4});
    Hold(Key::Up);
    EXPECT_FALSE(RunUntil([&] { return bike.crashed; }, 2));

    // This key brings on a crash by itself, with no need of speed or a wall.
    Hold(Key::F);
    ASSERT_TRUE(RunUntil([&] { return bike.crashed; }, 0.1f));
    // Called during the crash: the crash still ends, but the bike stays at rest even with the up
    // key held.
    bike.EliminatePlayer();
    RunFor(2);
    EXPECT_FALSE(bike.crashed);
    EXPECT_LT(bike.Velocity(), 0.5f);
}

}  // namespace
}  // namespace kd
