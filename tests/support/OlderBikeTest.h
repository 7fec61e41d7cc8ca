/*
 * Builds a flat road and a MotorController bike from code, for tests of how the older bike rides.
 * The constructor lays the ground and sets the race and the game state to running, so that AddBike
 * can create a bike, let frames pass and start it driving. AddBox puts solid obstacles or triggers
 * into the same scene.
 */
#pragma once

#include "bike/legacy/MotorController.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "race/LapSystem.h"
#include "support/PlayerDataTest.h"

namespace kd {

/// The older bike on an endless road, in a race that has started.
class OlderBikeTest : public PlayerDataTest {
protected:
    using Extras = std::function<void(MotorController&)>;

    OlderBikeTest() {
        Instantiate([](SceneObject& ground) {
            ground.tag = tags::Road;
            ground.Add<PlaneCollider>();
        });
        Shared<GameplayData>().Current_RaceStatus = RaceStatus::RACE_STARTED;
        GameStateController::Instance->ChangeGameState(GameState::GAMEPLAY);
    }

    /// It stands at the origin, free to drive, with whatever `extras` adds to it.
    MotorController& AddBike(const char* tag, const Extras& extras) {
        const Template recipe = [&](SceneObject& root) {
            root.tag = tag;
            root.layer = layers::Player;
            // Runs after BuildBike has set its values, so extras may replace them as well as add
            // components.
            extras(BuildBike(root));
        };
        // From 0.9 the wheels just reach down to height 0: 0.9 less 0.55 for the wheel's place and
        // 0.35 for its radius.
        auto& bike = Instantiate(recipe, {0, 0.9f, 0}).Get<MotorController>();
        Frames();
        bike.StartDriving();
        return bike;
    }

    static SceneObject& AddBox(Vec3 place, Vec3 size, bool isTrigger = false) {
        const Template box = [&](SceneObject& object) {
            auto& collider = object.Add<BoxCollider>();
            collider.size = size;
            collider.isTrigger = isTrigger;
        };
        return Instantiate(box, place);
    }

private:
    static MotorController& BuildBike(SceneObject& root) {
        auto& body = root.Add<RigidBody>();
        body.mass = 250;
        // With no roll, the body cannot tip over on its two wheels, which stand in line at z 0.8
        // and -0.8.
        body.freezeRotation.z = true;
        root.Add<BoxCollider>().size = {0.6f, 0.8f, 2};
        root.Add<LapSystem>().TotalLaps = 1;

        auto& bike = root.Add<MotorController>();
        bike.frontWheelCollider = AddWheel(root, 0.8f);
        bike.rearWheelCollider = AddWheel(root, -0.8f);
        bike.CoM = root.AddChild("CoM", {0, bike.normalCoM, 0});
        bike.leanTransform = root.AddChild("Lean");
        // Each part gets an object of its own under Lean, so that all five tilt with it.
        for (auto* part : {&bike.frontWheel, &bike.rearWheel, &bike.rider, &bike.steeringHandle, &bike.rearMudguard}) {
            *part = bike.leanTransform->AddChild("Part");
        }
        bike.GearRatio = {20, 45, 70, 200};
        bike.dragConstant = 0.05f;
        bike.airResistance = 0.2f;
        bike.angularVelocityMultiplier = 1.5f;
        return bike;
    }

    static WheelCollider& AddWheel(SceneObject& root, float z) {
        auto& wheel = root.AddChild("Wheel", {0, -0.55f, z}).Add<WheelCollider>();
        wheel.radius = 0.35f;
        wheel.suspensionSpring = {20000, 2000};
        return wheel;
    }
};

}  // namespace kd
