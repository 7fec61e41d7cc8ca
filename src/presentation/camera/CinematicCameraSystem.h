#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class EventEmitter;
class SpawnPositionReference;

/// The intro before a race: a view of the grid, then a few of the circuit between quick fades, with the announcer.
/// It must be active before the intro is announced, or it does not hear of it.
class CinematicCameraSystem : public Component {
public:
    /// Whether to reveal the screen rather than cover it, and whether this is the intro's last fade.
    using FadeScreen = Event<bool, bool>;
    static inline FadeScreen FadeScreenTrigger;

    OnCutSceneStarted& OnCutSceneStartedEvent = Shared<OnCutSceneStarted>();
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();
    GameplayData& gameplayData = Shared<GameplayData>();
    std::vector<Ref<SceneObject>> Cameras;
    Ref<SpawnPositionReference> spawnPositionReference;
    int spawnCount = 3;
    /// The child that shows first.
    int defaultCameraNumber = 0;
    Task ChangeCameraCoroutine;
    Ref<EventEmitter> announcerEmitter;

    /// Does nothing unless the intro is playing.
    void SkipCinematic();
    void SetCameraFarClipPlane();
    /// Shows this entry of Cameras alone; -1 for none.
    void EnableDisableCamera(int index);
    int CamNumber() const { return Chance().Range(0, spawnCount); }

private:
    void OnEnable() override;
    void OnStart() override;

    void HandleBikeSpawned(SceneObject& /*bike*/) { SetCameraFarClipPlane(); }
    void HandleCutSceneStartedEvent(const Ref<SceneObject>& focus);
    Routine Play();
    Routine Skip();
    void ChooseCameras();
    void Announce();
    void End(std::string_view logLine);
};

/// Marks an intro camera that a designer has placed by hand.
class CinematicCameraAdjustment : public Component {};

}  // namespace kd
