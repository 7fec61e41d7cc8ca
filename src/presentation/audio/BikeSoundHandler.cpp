/*
 * Sets the volume and parameters of a bike's emitters in each frame from its speed, its ground and
 * the volume settings. OnStart starts the engine silently, and a routine adds wind and surface a
 * second later if the bike is the player's. From then on OnFrame follows the last game state
 * received: it updates the sounds while the engine is to be heard, and silences them otherwise.
 */
#include "presentation/audio/BikeSoundHandler.h"

#include "bike/BikeControl.h"
#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "presentation/audio/RaceOver.h"
#include "race/TrackPoint.h"
#include "race_ui/BikeStatsUI.h"

namespace kd {
namespace {

constexpr float PlayerEngineVolume = 1.2f;
constexpr float OpponentEngineVolume = 0.4f;
constexpr float WindVolume = 0.25f;
constexpr float SurfaceVolume = 0.75f;
constexpr float FullRpm = 1000;
constexpr float FullSpeed = 215;  // km/h

bool IsEngineHeard(GameState state) {
    return state == GameState::CUTSCENE || state == GameState::COUNT_DOWN || state == GameState::GAMEPLAY;
}

}  // namespace

BikeSoundHandler::BikeSoundHandler()
    : gameplayData(Shared<GameplayData>()), OnGameStateChangedEvent(Shared<OnGameStateChanged>()) {}

void BikeSoundHandler::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, [this](GameState state) { currentGamestate = state; });
}

void BikeSoundHandler::OnStart() {
    if (!bike_Controller) bike_Controller = Object().Get<BikeControl>();
    if (!bikeStatsUI) bikeStatsUI = Object().Find<BikeStatsUI>();
    maxSpeed = bike_Controller->maxSpeed;

    soundEmitter = Object().Get<EventEmitter>();
    StartSilently(soundEmitter);
    EngineVolume();
    Run(StartWindAndSurface());
    if (NOSEmmitter) {
        eventEmitters.push_back(NOSEmmitter);
        NOSEmmitter->Stop();
        NOSEmmitter->SetVolume(1);
    }
    StartSilently(KneeSparksEmitter);
}

Routine BikeSoundHandler::StartWindAndSurface() {
    co_await RealSeconds(1);
    const auto* trackPoint = Object().Find<TrackPoint>();
    // A bike without a TrackPoint counts as an opponent. Until this is set, OnFrame leaves the
    // wind alone.
    isWindSurfaceEffect = isPlayer = trackPoint && trackPoint->isPlayer;
    if (!isPlayer) co_return;
    StartSilently(windEmitter);
    UpdateWindSound();
    StartSilently(surfaceEmitter);
    SurfaceSound();
}

void BikeSoundHandler::OnFrame() {
    if (IsEngineHeard(currentGamestate)) {
        if (!soundEmitter->IsPlaying()) soundEmitter->Play();
        EngineVolume();
        SurfaceSound();
        if (isWindSurfaceEffect) UpdateWindSound();
        return;
    }
    // The wind is only turned down, not stopped, since OnFrame restarts no emitter but the
    // engine's; UpdateWindSound brings the volume back.
    if (isWindSurfaceEffect && windEmitter) windEmitter->SetVolume(0);
    if (IsRaceOver(currentGamestate)) {
        for (EventEmitter* emitter : {surfaceEmitter.Get(), NOSEmmitter.Get(), KneeSparksEmitter.Get()}) {
            if (emitter) emitter->Stop();
        }
    }
    soundEmitter->Stop();
}

void BikeSoundHandler::PlayNOSSound() {
    if (NOSEmmitter) NOSEmmitter->Play();
}

void BikeSoundHandler::EngineVolume() {
    // Stands in for the gear ratio when there is no BikeStatsUI: 50 km/h of a top speed of 200
    // give 0.25, so an RPM of 250. A top speed of 0 gives 0 instead of a division by zero.
    const float ofTopSpeed = maxSpeed > 0 ? bike_Controller->speed / maxSpeed : 0;
    soundEmitter->SetVolume(EngineSoundVolume());
    soundEmitter->SetParameter("RPM", FullRpm * (bikeStatsUI ? bikeStatsUI->CurrentSpeedToGearRatio : ofTopSpeed));
}

void BikeSoundHandler::UpdateWindSound() {
    if (!windEmitter) return;
    windEmitter->SetVolume(gameplayData.AudioVolume.SoundVolume * WindVolume);
    windEmitter->SetParameter("Speed", BikeSpeedInZeroToOne());
}

void BikeSoundHandler::SurfaceSound() {
    if (!surfaceEmitter) return;
    surfaceEmitter->SetVolume(gameplayData.AudioVolume.SoundVolume * SurfaceVolume);
    surfaceEmitter->SetParameter("Material", float(bike_Controller->currentGroundIndex));
    surfaceEmitter->SetParameter("Speed", BikeSpeedInZeroToOne());
}

float BikeSoundHandler::BikeSpeedInZeroToOne() const {
    // 107.5 km/h give 0.5, and from 215 upwards the result stays 1.
    return Clamp01(bike_Controller->speed / FullSpeed);
}

float BikeSoundHandler::EngineSoundVolume() const {
    // With the setting at 0.5 the player's engine gets 0.6 and an opponent's 0.2.
    return gameplayData.AudioVolume.EngineVolume *
           (bike_Controller->isAIPlayer ? OpponentEngineVolume : PlayerEngineVolume);
}

}  // namespace kd
