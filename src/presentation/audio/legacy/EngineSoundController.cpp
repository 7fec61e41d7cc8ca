/*
 * Reads the motor anew in each update and turns it into volumes and parameters for the engine,
 * wind, surface and skid sounds. OnStart prepares the emitters and the skid instance that OnFrame
 * relies on, and the game state heard in OnEnable decides whether OnFrame plays or silences.
 * TrackedSounds ends them all on destruction.
 */
#include "presentation/audio/legacy/EngineSoundController.h"

namespace kd {
namespace {

constexpr float FullSpeed = 203;  // km/h
constexpr float SlidingStiffness = 0.2f;
constexpr float LoudestSkid = 0.5f;

}  // namespace

void EngineSoundController::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, [this](GameState state) { currentGamestate = state; });
}

void EngineSoundController::OnStart() {
    soundEmitter = Object().Get<EventEmitter>();
    // Tracked by hand, because StartSilently would also play it; OnFrame starts the engine once
    // GAMEPLAY begins.
    eventEmitters.push_back(soundEmitter);
    soundEmitter->Stop();
    EngineVolume();
    skidInstance = CreateInstance(sound_Events.SkidSound);
    if (isWindSurfaceEffect) {
        StartSilently(windEmitter);
        StartSilently(surfaceEmitter);
    }
    // From m/s to km/h: 50 becomes 180.
    maxSpeed = Motor().MaxVelocity * 3.6f;
}

void EngineSoundController::OnFrame() {
    if (currentGamestate != GameState::GAMEPLAY) {
        // The wind is muted, not stopped, so UpdateWindSound need only raise its volume again.
        if (isWindSurfaceEffect) windEmitter->SetVolume(0);
        soundEmitter->Stop();
        StopSkid(StopMode::Immediate);
        return;
    }
    // Restarts the engine after the branch above has stopped it, and leaves a running one alone.
    if (!soundEmitter->IsPlaying()) soundEmitter->Play();
    EngineVolume();
    if (isWindSurfaceEffect) {
        UpdateWindSound();
        SurfaceSound();
    }
    SkidSfx();
    GearUpdateCheck();
}

void EngineSoundController::EngineVolume() {
    const MotorReading motor = Motor();
    // Mixes km/h with m/s: at a MaxVelocity of 50, a BikeSpeed of 99.25 is half of 198.5 and gives
    // 5000.
    const float fromSpeed = motor.BikeSpeed / (motor.MaxVelocity * 3.97f) * 10000;
    soundEmitter->SetVolume(gameplayData.AudioVolume.EngineVolume);
    // A gauge takes precedence over the speed: a ratio of 6 sends 6000.
    soundEmitter->SetParameter("RPM", motor.gaugeRatio ? *motor.gaugeRatio * 1000 : fromSpeed);
}

void EngineSoundController::UpdateWindSound() {
    windEmitter->SetVolume(gameplayData.AudioVolume.SoundVolume);
    windEmitter->SetParameter("Speed", Motor().BikeSpeed / FullSpeed);
}

void EngineSoundController::SurfaceSound() {
    const MotorReading motor = Motor();
    surfaceEmitter->SetVolume(gameplayData.AudioVolume.SoundVolume);
    surfaceEmitter->SetParameter("Material", float(motor.groundIndex));
    surfaceEmitter->SetParameter("Speed", Clamp01(motor.BikeSpeed / FullSpeed));
}

void EngineSoundController::SkidSfx() {
    const MotorReading motor = Motor();
    const bool sliding = motor.rearSidewaysStiffness < SlidingStiffness;
    if (!sliding && !motor.rearBrake && motor.throttle >= 0) return StopSkid(StopMode::AllowFadeOut);

    // Moved before the check for a new skid, so one already sounding follows the bike.
    skidInstance.SetPosition(Object().Position());
    // The rear brake counts above 1 m/s, a negative throttle above 2 m/s.
    const bool braking = motor.rearBrake ? motor.velocity > 1 : motor.throttle < 0 && motor.velocity > 2;
    const bool begins = (sliding && !isSkidingRear && motor.velocity > 1) || (braking && !motor.reversing);
    if (!begins) return;
    // With the base of 0.16 and a MaxVelocity of 50, 10 m/s gives 0.36, and from 17 m/s on it
    // stays at 0.5.
    const float loudness = Clamp(skidBaseVolume + motor.velocity / motor.MaxVelocity, skidBaseVolume, LoudestSkid);
    skidInstance.SetVolume(gameplayData.AudioVolume.SoundVolume * loudness);
    skidInstance.Start();
    isSkidingRear = true;
}

void EngineSoundController::StopSkid(StopMode mode) {
    skidInstance.Stop(mode);
    // Lets the next slide start the sound again.
    isSkidingRear = false;
}

}  // namespace kd
