/*
 * Drives a physics bike made of a rolling ball and a separate body, and checks its motion, its
 * skid marks, the pose of its rider and a tool that copies ragdoll physics between rigs. Steering
 * and throttle go in through the axes of the shared Input, which keep their values until they are
 * set again. Build is handed to Spawn, so that the bike has its parts before the simulation runs.
 */
#include "bike/arcade/BikerAnimation.h"
#include "bike/arcade/CopyRigidbodyColliders.h"
#include "bike/arcade/SkidMarks.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using Mode = ArcadeBikeController::MovementMode;
using Probe = ArcadeBikeController::GroundProbe;

class ArcadeBikeTest : public EngineTest {
protected:
    ArcadeBikeTest() {
        Instantiate([](SceneObject& ground) { ground.Add<PlaneCollider>(); });
    }

    // Fills in the parts that the controller works with: the ball becomes rb and the body becomes
    // carBody, and the meshes hang from the body so that they move with it.
    static void Build(ArcadeBikeController& bike) {
        SceneObject& ball = bike.Object().AddChild("Ball", {0, 0.5f, 0});
        bike.rb = ball.Add<RigidBody>();
        ball.Add<SphereCollider>().material = bike.frictionMaterial;

        SceneObject& body = bike.Object().AddChild("Body", {0, 1, 0});
        ball.layer = body.layer = Layer{1};
        bike.carBody = body.Add<RigidBody>();
        bike.carBody->inertia = Vec3(5);
        bike.carBody->angularDrag = 8;
        body.Add<BoxCollider>().size = {0.4f, 0.5f, 1.5f};
        for (auto* part : {&bike.BodyMesh, &bike.Handle, &bike.Wheels[0], &bike.Wheels[1]})
            *part = body.AddChild("Part");

        body.Add<TrailRenderer>();
        body.Add<ParticleSystem>();
        // Only carController is set here, though the tests read skidMark and smoke as well, so the
        // trail and the particles have to be on the same object for the component to find.
        body.Add<SkidMarks>().carController = bike;
    }
};

TEST_F(ArcadeBikeTest, DrivesAndTurnsInEitherMode) {
    // Two runs cover both modes and both probes, but not each mode with each probe.
    for (const auto& [mode, probe] :
         {std::pair{Mode::Velocity, Probe::Ray}, {Mode::AngularVelocity, Probe::SphereCast}}) {
        SCOPED_TRACE(int(mode));
        auto& bike = Spawn<ArcadeBikeController>(Build);
        bike.movementMode = mode;
        bike.GroundCheck = probe;
        const SceneObject& body = bike.carBody->Object();

        Shared<Input>().SetAxis("Vertical", 1);
        // The run before leaves this axis at 1, which would spoil the check that the bike keeps to
        // x = 0.
        Shared<Input>().SetAxis("Horizontal", 0);
        RunFor(4);
        EXPECT_GT(body.Position().z, 25);
        EXPECT_NEAR(body.Position().x, 0, 0.1f);

        Shared<Input>().SetAxis("Horizontal", 1);
        RunFor(1.5f);
        EXPECT_GT(body.Forward().x, 0.7f);
        EXPECT_GT(body.Position().x, 1);
        // Measured in the body's own frame, so a lean of the mesh counts and a tilt of the whole
        // body does not.
        EXPECT_GT(body.InverseTransformDirection(bike.BodyMesh->Up()).x, 0.05f);
        // Ball and body are built 0.5 apart, at heights 0.5 and 1, so the link between them may
        // give by about 0.2.
        EXPECT_LT(glm::distance(body.Position(), bike.rb->Object().Position()), 0.7f);
        // The next run spawns a second bike in the same place, and this one must be out of its
        // way.
        bike.Object().SetActive(false);
    }
}

TEST_F(ArcadeBikeTest, LeavesMarksOnlyWhileItSlidesOnTheGround) {
    auto& bike = Spawn<ArcadeBikeController>(Build);
    const auto& marks = bike.carBody->Object().Get<SkidMarks>();
    // In turn the bike rolls straight ahead, slides sideways on the ground, and flies sideways. At
    // 9 m/s upwards it rises by up to 9 * 0.15 = 1.35 m, less what gravity takes, before the
    // check.
    for (const auto& [velocity, skids] : {std::pair{Vec3(0, 0, 20), false}, {{20, 0, 0}, true}, {{20, 9, 0}, false}}) {
        bike.rb->velocity = velocity;
        RunFor(0.15f);
        EXPECT_EQ(marks.skidMark->emitting, skids);
        EXPECT_EQ(marks.smoke->IsPlaying(), skids);
    }
}

TEST_F(ArcadeBikeTest, TheRiderLeansWithTheSteeringAndHoldsOn) {
    SceneObject& body = Spawn<ArcadeBikeController>(Build).carBody->Object();
    const Template recipe = [&](SceneObject& object) {
        object.Add<Animator>();
        auto& pose = object.Add<BikerAnimation>();
        auto& points = pose.IKSettings.IKPoints;
        for (auto* target : {&points.leftHand, &points.rightHand, &points.leftFoot, &points.rightFoot,
                             &pose.SplineTarget, &pose.RootPositionTarget}) {
            *target = body.AddChild("Target");
        }
        // Comes after the loop because it needs the targets to exist; they are children of the
        // body, not of the rider.
        pose.PlaceTargets();
    };
    SceneObject& rider = Instantiate(recipe, body);
    Shared<Input>().SetAxis("Horizontal", -1);
    Frames();
    // Raised by hand, so that the limb goals are set before they are read below.
    rider.Get<Animator>().ikPass.Raise();

    EXPECT_EQ(rider.Get<BikerAnimation>().SplineTarget->LocalPosition(), Vec3(-1, 3, 3));
    EXPECT_NEAR(rider.Get<Animator>().Goal(Limb::LeftHand).target.position.x, -0.34f, 0.01f);
    EXPECT_NEAR(rider.Get<Animator>().Goal(Limb::RightFoot).target.position.x, 0.24f, 0.01f);
}

TEST_F(ArcadeBikeTest, ARigsPhysicsIsCopiedToTheBonesOfTheSameName) {
    auto& tool = Spawn<CopyRigidbodyColliders>();
    tool.thisParent = Instantiate([](SceneObject& rig) {
        SceneObject& hips = rig.AddChild("Hips");
        hips.Add<BoxCollider>().size = {1, 2, 3};
        // The right side of an assignment is evaluated first, so the hips have their rigid body
        // before the leg is made.
        hips.AddChild("Leg").Add<RigidBody>().Object().Add<RagdollJoint>().connectedBody = hips.Add<RigidBody>();
        rig.AddChild("Head").Add<CapsuleCollider>();
    });
    tool.targetParent = NewObject("Copy");
    SceneObject& hips = tool.targetParent->AddChild("Hips");
    SceneObject& leg = hips.AddChild("Leg");
    // The hat has no namesake in the rig, just as the rig's head has none in the copy; neither may
    // upset the copying.
    SceneObject& stranger = tool.targetParent->AddChild("Hat");
    tool.Copy();

    EXPECT_EQ(hips.Get<BoxCollider>().size, Vec3(1, 2, 3));
    // The joint must be tied to the copy's own hips. Taking over the reference as it stands would
    // tie it to the rig it came from.
    EXPECT_EQ(leg.Get<RagdollJoint>().connectedBody.Get(), &hips.Get<RigidBody>());
    EXPECT_TRUE(stranger.Components().empty());
}

}  // namespace
}  // namespace kd
