/*
 * Brings up a race: it loads the track scene next to the current one, announces the level once the
 * track is in, and hands the view to the intro cameras and back. OnStart begins the load, and
 * LoadTrack sends the start event that StartTrackLoad has filled in. The CUTSCENE state is turned
 * into a cutscene event, which this class also listens to for its camera swap. The objective's
 * result travels through the static currentLevelObjectiveStatus, read from the level's record on
 * enable and written back by ObjectiveUpdate.
 */
#include "race/GameManager.h"

#include "foundation/data/GameDataManager.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Scene.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "race/SpawningSystem.h"
#include "race/TrackPoint.h"

namespace kd {
namespace {

NewModeStats::LevelsData* FindLevel(NewModeStats& mode) {
    const int level = Shared<GameplayData>().CurrentLevel;
    // Levels count from 0: with 10 records, level 9 has one and level 10 gives null. The pointer
    // leads into the levels themselves, so do not keep it across a change to that list.
    return level >= 0 && level < int(mode.levels.size()) ? &mode.levels[level] : nullptr;
}

}  // namespace

void GameManager::OnCreate() {
    if (!Instance) Instance = this;
}

void GameManager::OnEnable() {
    const auto* level = LevelRecord();
    // Starting from the record keeps an objective that was achieved earlier: ObjectiveUpdate
    // writes the flag back, and a false start would erase the old success. A level without a
    // record starts as false.
    currentLevelObjectiveStatus = level && level->isObjectiveComplete;

    Listen(OnGameStateChangedEvent.GameEvent, &GameManager::HandleOnGameStateChangedEvent);
    Listen(OnCutSceneStartedEvent.GameEvent, [this](const auto&) { ShowIntroCameras(true); });
    Listen(OnCutSceneEndedEvent.GameEvent, [this] {
        ShowIntroCameras(false);
        Log::Info("Gamemanager HandleOnCutSceneEndedEvent ");
    });
    Listen(SpawningSystem::PlayerBikeSpawned, [this](SceneObject& bike) { Player = bike; });
}

void GameManager::OnStart() {
    StartTrackLoad();
    Shared<Device>().neverSleep = true;
    for (const auto& active : currentGameObjective.ActiveObjectives) {
        const Objective& objective = active->levelObjective;
        // If several objectives ask for laps, the last one sets the count.
        if (objective.Type == ObjectiveType::FinishTheRace) GameplayData.TotalLaps = objective.SuccessValue;
    }
}

void GameManager::StartTrackLoad() {
    // A second load is refused while one runs, because LoadTrack reads sceneName again after its
    // waits and must find the name it started with.
    if (AdditiveSceneRoutine.IsRunning()) {
        Log::Error("GameManager instance is Null");
        return;
    }
    sceneName = fmt::format("Track{}", GameplayData.CurrentTrack);
    AdditiveSceneRoutine = Run(LoadTrack());

    // The routine is already started, but it sends this data only after its one-second wait, so
    // the fields are filled in time.
    _startEventData.CurrentMode = GameplayData.CurrentMode;
    _startEventData.TrackNumber = GameplayData.CurrentTrack;
    _startEventData.LevelNumber = GameplayData.CurrentLevel;
    _startEventData.LightType = GameplayData.CurrentTrackData.light;
    _startEventData.Weather = GameplayData.CurrentTrackData.weather;
    _startEventData.NumberOfOpponents = GameplayData.NumberOfOpponents;
    _startEventData.NoOfLaps = GameplayData.TotalLaps;
    _startEventData.IsReverse = GameplayData.CurrentTrackDirection == TrackDirection::BACKWARD;
}

Routine GameManager::LoadTrack() {
    Log::Info("Loading AsyncScene : {}", sceneName);
    const auto load = Scenes::Load(sceneName, LoadSceneMode::Additive);
    if (!load) throw Fault("There is no track scene " + sceneName);
    while (!load->isDone) co_await NextFrame();
    co_await Seconds(1);

    OnLevelStartedEvent.InvokeEvent(_startEventData);
    Log::Info("OnLevelStartedEvent ::::Loaded AsyncScene");
    // Looked up again by name after the event, and left alone if the track is no longer loaded.
    if (Scene* track = Scenes::FindLoaded(sceneName)) Scenes::SetActive(*track);
}

void GameManager::UnloadTrackAddativeScene() {
    // The load is stopped first, so a track that is being cleared cannot still announce its level.
    // The clearing itself destroys the scene's root objects.
    AdditiveSceneRoutine.Stop();
    if (const Scene* track = Scenes::FindLoaded(sceneName)) {
        for (SceneObject* root : track->Roots()) root->Destroy();
    }
}

void GameManager::HandleOnGameStateChangedEvent(GameState state) {
    if (state != GameState::CUTSCENE) return;
    Log::Info("OnCutSceneStartedEvent : Invokedddddddddd");
    // Player is set when the bike spawns, so a cutscene that starts earlier passes an empty
    // reference.
    OnCutSceneStartedEvent.InvokeEvent(Player);
}

void GameManager::ShowIntroCameras(bool show) {
    MainCameraObject->Get<Camera>().SetEnabled(!show);
    if (auto* director = MainCameraObject->Find<CameraDirector>()) director->SetEnabled(!show);

    // Showing looks for the rig each time, since a newly loaded track brings its own. Hiding uses
    // the one already found and searches only when there is none.
    if (show || !CutSceneCameraObject) {
        if (auto* rig = Scenes::FindFirst<CinematicCameraSystem>(true)) CutSceneCameraObject = rig->Object();
    }
    if (CutSceneCameraObject) CutSceneCameraObject->SetActive(show);
}

NewModeStats::LevelsData* GameManager::LevelRecord() {
    return FindLevel(*Shared<kd::GameData>().CurrentGameModeStats);
}

bool GameManager::IsModeObjectiveAlreadyCompleted() const {
    const auto mode = GameData.FindMode(GameData.CurrentGameModeStats->gameMode);
    // The entry is found by its game mode, and an unknown mode or level counts as not completed.
    const auto* level = mode ? FindLevel(*mode) : nullptr;
    return level && level->isObjectiveComplete;
}

void GameManager::UpdateModelevel() {
    for (const auto& mode : GameData.NewModes) {
        // The entry's levels are replaced as a whole, not merged, so any difference in them is
        // lost.
        if (mode->gameMode == GameData.CurrentGameModeStats->gameMode)
            mode->levels = GameData.CurrentGameModeStats->levels;
    }
}

void GameManager::ObjectiveUpdate() {
    // The record is written before UpdateGameData, so the save includes it. The flag ends as
    // false, so a second call with nothing setting it in between stores false.
    if (auto* level = LevelRecord()) level->isObjectiveComplete = currentLevelObjectiveStatus;
    if (GameDataManager::instance) GameDataManager::instance->UpdateGameData();
    currentLevelObjectiveStatus = false;
}

float GameManager::GetPlayerDistance(const SceneObject& from) const {
    return glm::distance(Player->Position(), from.Position());
}

int GameManager::GetPlayerDistance(int trackPointsCovered) const {
    // With the player at waypoint 12 and 9 points covered by the other, the result is 3. Player
    // must be set and carry a TrackPoint.
    return Player->Get<TrackPoint>().activeWaypointIndex - trackPointsCovered;
}

}  // namespace kd
