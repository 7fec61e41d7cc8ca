/*
 * Plays a timed sequence of shots as a coroutine, started by the cut-scene event. Play picks the
 * cameras, sets their draw distance, then shows them one at a time between fades; SkipCinematic
 * stops it and runs a shorter ending. Both routes finish in End, which raises the ended event,
 * while a tutorial raises it at once. The cameras must be chosen before the far clip is set, since
 * that step walks the chosen list.
 */
#include "presentation/camera/CinematicCameraSystem.h"

#include "platform/audio/EventEmitter.h"
#include "platform/render/Camera.h"
#include "presentation/audio/Sound_Events.h"
#include "race/SpawningSystem.h"

namespace kd {

namespace {

// In real seconds.
constexpr float ShotLength = 2;
constexpr float FadeLength = 0.21f;
constexpr float LastFadeLength = 0.11f;
constexpr float SkipFadeLength = 0.1f;

// The result is an upper bound, as ChooseCameras may find fewer: 0 opponents ask for 2 cameras, 5
// for 3, and 6 for 5.
int CameraCount(int opponents) {
    if (opponents <= 0) return 2;
    return opponents <= 5 ? 3 : 5;
}

float FarClip(Quality quality) {
    if (quality == Quality::Low) return 500;
    return quality == Quality::Beautiful ? 1500 : 2000;
}

}  // namespace

void CinematicCameraSystem::OnEnable() {
    Listen(OnCutSceneStartedEvent.GameEvent, &CinematicCameraSystem::HandleCutSceneStartedEvent);
    Listen(SpawningSystem::PlayerBikeSpawned, &CinematicCameraSystem::HandleBikeSpawned);
}

void CinematicCameraSystem::OnStart() {
    Log::Info("CinematicCamera Enabled");
    announcerEmitter = Object().Find<EventEmitter>();
}

void CinematicCameraSystem::HandleCutSceneStartedEvent(const Ref<SceneObject>& /*focus*/) {
    if (gameplayData.IsTutorial) {
        OnCutSceneEndedEvent.InvokeEvent();
        Object().SetActive(false);
    } else if (!ChangeCameraCoroutine.IsRunning()) {
        // The task is kept so that a further start event during the intro is ignored, and so that
        // SkipCinematic can stop it.
        ChangeCameraCoroutine = Run(Play());
    }
}

// With three cameras found, the intro takes 2 + 3 x (0.21 + 2) + 0.11 = 8.74 seconds after its
// first frame. With none found, the default view is its only shot.
Routine CinematicCameraSystem::Play() {
    co_await NextFrame();
    ChooseCameras();
    SetCameraFarClipPlane();
    Announce();
    co_await RealSeconds(ShotLength);

    for (int i = 0; i < int(Cameras.size()); ++i) {
        FadeScreenTrigger.Raise(false, false);
        co_await RealSeconds(FadeLength);
        FadeScreenTrigger.Raise(true, false);
        // The swap waits for the covering fade to run its time, so the cut itself is hidden.
        Object().Child(defaultCameraNumber).SetActive(false);
        EnableDisableCamera(i);
        co_await RealSeconds(ShotLength);
    }

    FadeScreenTrigger.Raise(false, true);
    co_await RealSeconds(LastFadeLength);
    End("CinematicCamera OnCutSceneEndedEvent");
}

void CinematicCameraSystem::SkipCinematic() {
    if (!ChangeCameraCoroutine.IsRunning()) return;
    ChangeCameraCoroutine.Stop();
    // This task is not stored, so a second call finds nothing running and the ended event is not
    // raised twice.
    Run(Skip());
}

Routine CinematicCameraSystem::Skip() {
    FadeScreenTrigger.Raise(false, true);
    if (announcerEmitter) announcerEmitter->Stop();
    co_await RealSeconds(SkipFadeLength);
    End("CinematicCamera  SkipingCinematic OnCutSceneEndedEvent");
}

void CinematicCameraSystem::End(std::string_view logLine) {
    EnableDisableCamera(-1);
    Log::Info("{}", logLine);
    OnCutSceneEndedEvent.InvokeEvent();
}

void CinematicCameraSystem::ChooseCameras() {
    auto& groups = spawnPositionReference->CameraCollection;
    spawnCount = CameraCount(gameplayData.NumberOfOpponents);
    Cameras.clear();
    if (spawnCount == 2 && !groups.empty()) {
        Cameras = groups.front().LocalCameras;
        // The minimum lets the list shrink but not grow, since growing would pad it with empty
        // references. The group's own list is untouched.
        Cameras.resize(std::min<std::size_t>(Cameras.size(), spawnCount));
        return;
    }

    // A track with too few groups gets a shorter intro.
    std::vector<SpawnPositionReference::CinematicCamera*> unused;
    for (auto& group : groups) {
        if (!group.IsCollected && !group.LocalCameras.empty()) unused.push_back(&group);
    }
    while (int(Cameras.size()) < spawnCount && !unused.empty()) {
        auto* const group = Chance().Pick(unused);
        Cameras.push_back(group->GetRandomCamera());
        // The mark outlasts this call, so a later choice from the same groups passes this one
        // over.
        group->IsCollected = true;
        std::erase(unused, group);
    }
}

void CinematicCameraSystem::Announce() {
    if (!announcerEmitter) return;
    const Sound_Events& lines = Shared<Sound_Events>();
    const int track = gameplayData.CurrentTrack;
    if (gameplayData.IsKnockOutRace()) {
        announcerEmitter->event = lines.KnockoutVoiceOver;
    } else if (gameplayData.IsDualRace()) {
        announcerEmitter->event = lines.PlayerVsPlayerVoiceOver;
    } else if (track >= 0 && track < int(lines.CinematicVoiceOver.size())) {
        announcerEmitter->event = lines.CinematicVoiceOver[track];
    }
    // With a track number outside the list, the emitter plays whatever event it already had.
    announcerEmitter->Play();
}

void CinematicCameraSystem::SetCameraFarClipPlane() {
    for (const Ref<SceneObject>& object : Cameras) {
        if (Camera* camera = object ? object->Find<Camera>() : nullptr) {
            camera->farClip = FarClip(gameplayData.qualitySetting.CurrentQuality);
        }
    }
}

void CinematicCameraSystem::EnableDisableCamera(int index) {
    for (int i = 0; i < int(Cameras.size()); ++i) {
        if (Cameras[i]) Cameras[i]->SetActive(i == index);
    }
}

}  // namespace kd
