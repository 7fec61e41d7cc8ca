/*
 * Carries a bike through a race and reacts to the volumes and bikes it touches. Starting and
 * stopping switch the race flags and, for a computer rider, a repeating check of the distance to
 * the player. Trigger volumes supply respawn places to the ragdoll handler, which also carries out
 * the crashes decided here. The AI brake methods don't brake directly: they change
 * LimitForwardSpeed, drawing a random limit from speed bands.
 */
#include <span>

#include "bike/BikeControl.h"
#include "bike/BikeRagdollHandler.h"
#include "foundation/Channels.h"
#include "foundation/data/Data.h"
#include "platform/physics/Collider.h"
#include "platform/render/WorldSprite.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "presentation/camera/BikeCamera.h"
#include "race/GameManager.h"
#include "race/LapSystem.h"
#include "race/RaceManager.h"
#include "race/TrackPoint.h"
#include "race/ai/AIBikeTargetPoint.h"

// The bike's part in a race: starting, stopping, finishing, and what it runs into.

namespace kd {
namespace {

constexpr float CrashSpeed = 80;
constexpr float VictoryShotTime = 1.4f;
constexpr int MeterView = 2;

/// From this speed up, a zone holds a computer rider to a limit drawn from `low` to just below `high`.
struct SpeedBand {
    float from;
    int low, high;
};
constexpr SpeedBand BrakeZoneBands[] = {{220, 95, 105}, {180, 110, 115}, {140, 120, 130}};
constexpr SpeedBand SharpTurnBands[] = {{220, 90, 100}, {180, 100, 110}, {140, 120, 130}};
constexpr float SharpTurnBandsEnd = 260;

// The bands must run from the highest speed down, because the first match wins. In a brake zone,
// speed 200 misses the 220 band and draws 110 to 114 from the 180 band; under 140 the fallback is
// returned.
float DrawLimit(std::span<const SpeedBand> bands, float speed, float otherwise) {
    for (const SpeedBand& band : bands) {
        if (speed >= band.from) return float(Chance().Range(band.low, band.high));
    }
    return otherwise;
}

}  // namespace

void BikeControl::OnEnable() {
    IsEliminated = false;
    Listen(Shared<OnCameraViewChanged>().GameEvent, &BikeControl::HandleCameraViewChanged);
}

void BikeControl::OnDisable() {
    CameraChangeRoutine.Stop();
}

void BikeControl::StartDriving() {
    RaceStarted = AllowShift = true;
    // Taken at the start, so a bike that crashes before passing a target point can go back to
    // where it started.
    if (BikeRagdollHandler) BikeRagdollHandler->RememberGridSlot();
    // Stopping the earlier timer first keeps a second start from leaving two running.
    playerDistanceCheck_.Stop();
    if (isAIPlayer) playerDistanceCheck_ = InvokeRepeating(&BikeControl::CheckPlayerDistance, 1, 0.15f);
}

void BikeControl::StopDriving() {
    BikeInput->manualBrake = true;
    RaceStarted = false;
    playerDistanceCheck_.Stop();
}

void BikeControl::FinishRace() {
    Log::Info("Finish Race");
    // Only the first call records a time, so later ones cannot overwrite the finish.
    if (std::exchange(RaceCompleted, true)) return;
    if (lapSystem_ && RaceManager::instance) lapSystem_->LapCompleteTime = RaceManager::instance->currentTime;
}

void BikeControl::EliminatePlayer() {
    // Has to be set before CrashBike, which reads it to choose removal instead of a respawn.
    IsEliminated = true;
    StopDriving();
    BikeRagdollHandler->CrashBike();
}

void BikeControl::DisablePlayerOnElimination() {
    bikeSetting.bikerMan->SetActive(false);
    Object().SetActive(false);
}

LapSystem* BikeControl::GetLapSystem() const {
    return lapSystem_.Get();
}

void BikeControl::SetLapSystem(LapSystem* laps) {
    lapSystem_ = laps;
}

void BikeControl::ResetLapSystem() {
    // A lap system must have been set before this is called.
    lapSystem_->CurrentLaps = 1;
}

void BikeControl::SwitchToAIPlayer(bool value) {
    isAIPlayer = value;
    // The old loop is stopped first, so that two never change the view in turns.
    CameraChangeRoutine.Stop();
    CameraChangeRoutine = Run(StartCameraChangeLoop());
    HandleBikeInputReference();
}

// The type is qualified because the member of the same name hides it inside the class.
void BikeControl::AssignBikeCamera(kd::BikeCamera& camera) {
    BikeCamera = camera;
}

void BikeControl::HandleCameraViewChanged() {
    if (!isAIPlayer && BikeCamera) BikeCamera->ChangeCameraView();
}

Routine BikeControl::StartCameraChangeLoop() {
    while (BikeCamera) {
        BikeCamera->ChangeCameraView();
        if (!RaceCompleted) co_return;
        BikeCamera->CurrentCameraViewIndex += 2;
        co_await Seconds(VictoryShotTime);
    }
}

bool BikeControl::ShouldShowMeterHUD() const {
    return BikeCamera && BikeCamera->CurrentCameraViewIndex == MeterView;
}

void BikeControl::SelectControl(ControlMode mode) {
    Log::Info("Selecting Controls: [{}]", NameOf(mode));
    controlMode = mode;
    SetSteerSensitivity();
}

void BikeControl::SelectGyro() {
    SelectControl(ControlMode::tilt);
}

void BikeControl::SelectTouch() {
    SelectControl(ControlMode::tap);
}

void BikeControl::SelectSwipe() {
    SelectControl(ControlMode::swipe);
}

void BikeControl::CheckPlayerDistance() {
    const auto* tracker = Object().Find<TrackPoint>();
    if (!tracker || !GameManager::Instance) return;
    DistanceFromPlayer = GameManager::Instance->GetPlayerDistance(tracker->activeWaypointIndex);
}

void BikeControl::ApplyManualBrake(bool brake) {
    BikeInput->brake = brake;
    BikeInput->accel = brake ? 0 : 1;
}

void BikeControl::ApplyAiBrakes(bool brake) {
    float& limit = bikeSetting.LimitForwardSpeed;
    // Under 140 the present limit stays as it is; leaving the zone restores maxSpeed.
    limit = brake ? DrawLimit(BrakeZoneBands, speed, limit) : maxSpeed;
}

void BikeControl::ApplySharpTurnBrakes(bool brake) {
    // Unlike in a brake zone, the release leaves the limit alone.
    if (!brake) return;
    // Speed 240 draws 90 to 99, while 130 and 270 both give maxSpeed.
    bikeSetting.LimitForwardSpeed = speed < SharpTurnBandsEnd ? DrawLimit(SharpTurnBands, speed, maxSpeed) : maxSpeed;
}

void BikeControl::OnCollisionEnter(const Collision& collision) {
    const auto* other = collision.object.Find<BikeControl>();
    if (!other || other == this || !Data::Instance || Data::gameSaveData.crashImpact != 1) return;
    // Either bike's speed can cause the crash, but only this bike is crashed here.
    if (speed > CrashSpeed || other->speed > CrashSpeed) BikeRagdollHandler->CrashBike();
}

void BikeControl::OnTriggerEnter(Collider& other) {
    SceneObject& volume = other.Object();
    if (const auto* point = volume.Find<AIBikeTargetPoint>()) {
        if (!isAIPlayer && point->arrowPointer) point->arrowPointer->color = {1, 0, 0, 1};
        // Done for the player and computer riders alike; only the arrow's colour is the player's
        // alone.
        BikeRagdollHandler->UpdateCrashResetPosition(volume);
    }
    if (isAIPlayer || volume.tag != tags::Finish) return;
    Log::Info("OnTriggrEnter: Finish for Player:{} isAI:{}", Object().name, isAIPlayer);
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayConfettiSound(Object());
    if (auto* celebration = volume.Find<IGameobjectStatus>()) celebration->ActivateObjects();
}

void BikeControl::CalculateDistance() {
    if (isAIPlayer) return;
    const Vec3 position = Object().Position();
    if (Data::Instance) Data::gameSaveData.drivenDistance += glm::distance(position, previousLocation);
    // Moved on even when nothing is saved, so a later call does not add the stretch skipped here.
    previousLocation = position;
}

}  // namespace kd
