#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"
#include "race/GameObjectives.h"

namespace kd {

/// Sets the race scene up: loads the track, announces the level, and swaps the cameras for the intro.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// Whether the level's objective counts as achieved in this race.
    static inline bool currentLevelObjectiveStatus = false;
    static inline Event<DeviceTier> OnGraphicsToggled;

    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    OnLevelStarted& OnLevelStartedEvent = Shared<OnLevelStarted>();
    OnCutSceneStarted& OnCutSceneStartedEvent = Shared<OnCutSceneStarted>();
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();
    Ref<SceneObject> MainCameraObject;
    /// The intro's camera rig, which the track brings.
    Ref<SceneObject> CutSceneCameraObject;
    kd::GameData& GameData = Shared<kd::GameData>();
    kd::GameplayData& GameplayData = Shared<kd::GameplayData>();
    GameObjectives& currentGameObjective = Shared<GameObjectives>();
    /// Of the track's scene.
    std::string sceneName;
    /// The player's bike.
    Ref<SceneObject> Player;
    bool levelFail = false;

    void UnloadTrackAddativeScene();

    /// The current level's record in the selected mode; null for a level beyond the mode's records.
    static NewModeStats::LevelsData* LevelRecord();
    /// Whether the saved record of the current mode has this level's objective achieved.
    bool IsModeObjectiveAlreadyCompleted() const;
    /// Hands the current mode's levels to its entry in the saved list of modes.
    void UpdateModelevel();
    /// Stores `currentLevelObjectiveStatus` in the level's record, saves, and clears it.
    void ObjectiveUpdate();

    float GetPlayerDistance(const SceneObject& from) const;
    /// In waypoints; positive when the player is ahead.
    int GetPlayerDistance(int trackPointsCovered) const;
    kd::GameplayData& GetGameplayData() const { return GameplayData; }
    kd::GameData& GetGameData() const { return GameData; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void StartTrackLoad();
    Routine LoadTrack();
    void HandleOnGameStateChangedEvent(GameState state);
    void ShowIntroCameras(bool show);

    LevelStartEventData _startEventData;
    Task AdditiveSceneRoutine;
};

}  // namespace kd
