#pragma once

#include <optional>

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "presentation/audio/Sound_Events.h"
#include "presentation/audio/TrackedSounds.h"

namespace kd {

/// What can be heard of the older bike's motor.
struct MotorReading {
    float BikeSpeed = 0;    // km/h
    float velocity = 0;     // m/s
    float MaxVelocity = 1;  // m/s
    int gear = 0;
    float throttle = 0;
    bool rearBrake = false;
    bool reversing = false;
    float rearSidewaysStiffness = 1;
    int groundIndex = 0;
    /// The rev gauge's `speed_ratio`, on a bike that has a gauge.
    std::optional<float> gaugeRatio;
};

class IAudibleMotor {
public:
    virtual MotorReading ReadMotor() const = 0;

protected:
    ~IAudibleMotor() = default;
};

/// The engine, wind, surface and skid sounds of the older bike, heard in GAMEPLAY only.
/// Its object carries the IAudibleMotor and the engine's emitter.
class EngineSoundController : public Component, public TrackedSounds {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    Sound_Events& sound_Events = Shared<Sound_Events>();
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();

    Ref<EventEmitter> soundEmitter;
    /// Both needed when `isWindSurfaceEffect` is set.
    Ref<EventEmitter> windEmitter;
    Ref<EventEmitter> surfaceEmitter;
    bool isWindSurfaceEffect = false;
    float skidBaseVolume = 0.16f;

    EventInstance skidInstance;
    bool isSkidingRear = false;
    int currentGear = -1;
    float maxSpeed = 0;  // km/h
    GameState currentGamestate = GameState::LOADING;

    void EngineVolume();
    void UpdateWindSound();
    void SurfaceSound();
    void SkidSfx();
    void GearUpdateCheck() { currentGear = Motor().gear; }
    /// The motor plays its own gear changes.
    void GearChangerSfx(int /*gear*/) {}

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { StopTrackedSounds(); }

    MotorReading Motor() const { return Object().Get<IAudibleMotor>().ReadMotor(); }
    void StopSkid(StopMode mode);
};

}  // namespace kd
