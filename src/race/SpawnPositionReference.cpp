/*
 * Readies a start grid for the race: one that faces the other direction switches itself off on
 * creation, while the matching one poses the intro camera and, at level start, publishes its slots
 * and poles.
 */
#include "race/SpawnPositionReference.h"

namespace kd {

Ref<SceneObject> SpawnPositionReference::CinematicCamera::GetRandomCamera() const {
    return Chance().Pick(LocalCameras);
}

void SpawnPositionReference::OnCreate() {
    if (!hasSameDirection()) Object().SetActive(false);
}

void SpawnPositionReference::OnEnable() {
    if (hasSameDirection()) Listen(OnLevelStartedEvent.GameEvent, [this](const auto&) { HandleOnLevelStartedEvent(); });
}

Routine SpawnPositionReference::PlaceIntroCameras() {
    co_await NextFrame();
    if (hasSameDirection() && cinematicCamera) cinematicCamera->SetPose(Object().Position(), Object().Rotation());
}

void SpawnPositionReference::HandleOnLevelStartedEvent() {
    // Filled in before the events, so that listeners receive the default too.
    if (!EnvironmentRefs.SpawnPosition) EnvironmentRefs.SpawnPosition = Object();
    SpawnPositionRef.Raise(SpawnReferences);
    EnvironmentReference.Raise(EnvironmentRefs);
    detailsText.SetCountryAndCityNames(TrackNames(gameplayData.CurrentTrack));
}

}  // namespace kd
