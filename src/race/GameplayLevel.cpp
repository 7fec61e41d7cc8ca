/*
 * Connects the track object to the shared channels. Creation activates one of the two waypoint
 * sets and applies the shadows of the saved device tier, and a later graphics toggle runs the same
 * shadow code again. The end of the cutscene sets the track music's parameter and volume.
 * gameplayData must already hold the direction and the level when the component is created.
 */
#include "race/GameplayLevel.h"

#include "foundation/data/Data.h"
#include "platform/audio/EventEmitter.h"
#include "platform/render/Environment.h"
#include "race/GameManager.h"

namespace kd {
namespace {

constexpr float SoftShadowStrength = 0.75f;
constexpr float HardShadowStrength = 0.6f;
constexpr int PaleShadowLevel = 10;
constexpr float PaleShadowStrength = 0.45f;
constexpr float TrackMusicShare = 0.8f;

}  // namespace

void GameplayLevel::OnCreate() {
    forwardPoints->SetActive(gameplayData.CurrentTrackDirection == TrackDirection::FORWARD);
    backwardPoints->SetActive(gameplayData.CurrentTrackDirection == TrackDirection::BACKWARD);
    // Called by hand once, since the listener only hears later toggles.
    OnGameplayShadowUpdate(Data::gameSaveData.currentDeviceTier);
}

void GameplayLevel::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, &GameplayLevel::HandleGameStateChanged);
    Listen(OnCutSceneEndedEvent.GameEvent, &GameplayLevel::HandleCutSceneEnded);
    Listen(GameManager::OnGraphicsToggled, &GameplayLevel::OnGameplayShadowUpdate);
}

void GameplayLevel::SetFinishPoint(SceneObject& point) {
    // Parent first: the local pose is relative to the new parent, so zeroing it puts the pole
    // exactly on the point.
    FinishLine->SetParent(&point);
    FinishLine->SetLocalPosition(Vec3(0));
    FinishLine->SetLocalRotation(NoRotation);
}

void GameplayLevel::OnGameplayShadowUpdate(DeviceTier tier) {
    if (!directionalLight) return Log::Warning("Directional Light reference is missing!");

    Sun& sun = directionalLight->environment.sun;
    switch (tier) {
        case DeviceTier::High:
            sun.shadows = ShadowMode::Soft;
            sun.shadowStrength = SoftShadowStrength;
            break;
        case DeviceTier::Mid:
            sun.shadows = ShadowMode::Hard;
            // On a mid-tier device level 10 gets 0.45, any other level 0.6.
            sun.shadowStrength = gameplayData.CurrentLevel == PaleShadowLevel ? PaleShadowStrength : HardShadowStrength;
            break;
        case DeviceTier::Low: sun.shadows = ShadowMode::None; break;
        default: sun.shadows = ShadowMode::Soft; Log::Warning("Unknown DeviceTier detected! Showing soft shadow");
    }
}

void GameplayLevel::HandleGameStateChanged(GameState state) {
    // The state alone is not enough: after a failed race the podium stays as it was.
    if (state == GameState::LEVELCOMPLETE_PODIUM && !GameManager::Instance->levelFail) podiumPlace->SetActive(true);
}

void GameplayLevel::HandleCutSceneEnded() {
    for (const Ref<EventEmitter>& music : trackEvents) {
        music->SetParameter("Track", float(trackNmber));
        // A music setting of 0.5 plays at 0.5 * 0.8 = 0.4.
        music->SetVolume(gameplayData.AudioVolume.MusicVolume * TrackMusicShare);
    }
}

}  // namespace kd
