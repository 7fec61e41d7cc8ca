#pragma once

#include "presentation/audio/Sound_Events.h"
#include "presentation/audio/TrackedSounds.h"

namespace kd {

enum class GameState;
class BikeControl;
class BikeStatsUI;
struct GameplayData;
struct OnGameStateChanged;

/// Drives a race bike's emitters: the engine of every bike, and the wind and the ground under the player's.
class BikeSoundHandler : public Component, public TrackedSounds {
public:
    GameplayData& gameplayData;
    OnGameStateChanged& OnGameStateChangedEvent;
    /// These two are looked for on this object when left empty.
    Ref<BikeControl> bike_Controller;
    Ref<BikeStatsUI> bikeStatsUI;

    /// The engine's, found on this object.
    Ref<EventEmitter> soundEmitter;
    Ref<EventEmitter> windEmitter;
    Ref<EventEmitter> surfaceEmitter;
    Ref<EventEmitter> NOSEmmitter;
    Ref<EventEmitter> KneeSparksEmitter;

    bool isWindSurfaceEffect = false;
    bool isPlayer = false;
    GameState currentGamestate{};
    float maxSpeed = 0;  // km/h

    BikeSoundHandler();

    void PlayNOSSound();
    void EngineVolume();
    void UpdateWindSound();
    void SurfaceSound();
    /// Skids are heard from the rear wheel's own source.
    void SkidSfx() {}
    float BikeSpeedInZeroToOne() const;
    float EngineSoundVolume() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { StopTrackedSounds(); }

    Routine StartWindAndSurface();
};

}  // namespace kd
