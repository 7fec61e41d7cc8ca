/*
 * Checks that the engine and skid sounds follow a motor's readings during gameplay and fall silent
 * outside it. A scripted motor sits on the controller's own object, and the test rewrites its
 * reading and lets a frame pass before it looks at the emitters.
 */
#include "content/sounds/SoundBank.h"
#include "presentation/audio/legacy/EngineSoundController.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

struct ScriptedMotor : Component, IAudibleMotor {
    MotorReading reading{.BikeSpeed = 39.7f, .MaxVelocity = 50};
    MotorReading ReadMotor() const override { return reading; }
};

using EngineSoundControllerTest = EngineTest;

TEST_F(EngineSoundControllerTest, EngineAndSkidFollowTheMotorInGameplayOnly) {
    sounds::DefineEvents();
    Shared<GameplayData>().AudioVolume = {1, 1, 1, 1};
    auto& sound = Spawn<EngineSoundController>([](EngineSoundController& controller) {
        controller.Object().Add<ScriptedMotor>();
        controller.Object().Add<EventEmitter>(controller.sound_Events.EngineSound);
    });
    MotorReading& motor = sound.Object().Get<ScriptedMotor>().reading;
    const auto enter = [&](GameState state) {
        Shared<OnGameStateChanged>().InvokeEvent(state);
        Frames();
    };

    enter(GameState::GAMEPLAY);
    EXPECT_TRUE(sound.soundEmitter->IsPlaying());
    EXPECT_NEAR(sound.soundEmitter->Parameter("RPM"), 2000, 0.1);
    motor.gaugeRatio = 0.5f;
    Frames();
    EXPECT_EQ(sound.soundEmitter->Parameter("RPM"), 500);

    // Each row replaces the whole reading, so fields it leaves out return to their defaults.
    // Negative throttle skids at velocity 3 but not 1.5, and the rear brake skids at 1.5 but not
    // while reversing. The results alternate so that the skid has to stop as well as start.
    const std::pair<MotorReading, bool> skids[] = {
        {{.velocity = 1.5f, .throttle = -1}, false},
        {{.velocity = 3, .throttle = -1}, true},
        {{.velocity = 3}, false},
        {{.velocity = 3, .rearBrake = true, .reversing = true}, false},
        {{.velocity = 0.5f, .rearSidewaysStiffness = 0.1f}, false},
        {{.velocity = 1.5f, .rearSidewaysStiffness = 0.1f}, true},
        {{.velocity = 1.5f}, false},
        {{.velocity = 1.5f, .rearBrake = true}, true},
    };
    for (const auto& skid : skids) {
        motor = skid.first;
        Frames();
        EXPECT_EQ(sound.skidInstance.IsPlaying(), skid.second) << &skid - skids;
    }
    EXPECT_EQ(sound.skidInstance.Volume(), 0.5f);

    // The last row left the skid playing, so leaving gameplay has two live sounds to stop.
    enter(GameState::COUNT_DOWN);
    EXPECT_FALSE(sound.soundEmitter->IsPlaying() || sound.skidInstance.IsPlaying());
}

}  // namespace
}  // namespace kd
