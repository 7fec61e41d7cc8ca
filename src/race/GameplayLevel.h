#pragma once

#include <vector>

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class EventEmitter;
class SceneEnvironment;

/// The root of a track: picks the waypoints of the race's direction, sets the sun's shadows for the device, tunes the
/// track music, holds the finish pole and shows the podium after a win.
class GameplayLevel : public Component {
public:
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();
    GameplayData& gameplayData = Shared<GameplayData>();
    bool IsReverse = false;
    float LapPercentage = 1;
    Ref<SceneObject> FinishLine;
    Ref<SceneObject> forwardPoints;
    Ref<SceneObject> backwardPoints;
    Ref<SceneObject> podiumPlace;
    std::vector<Ref<EventEmitter>> trackEvents;
    int trackNmber = 1;
    /// What holds the sun.
    Ref<SceneEnvironment> directionalLight;

    /// Stands the finish pole on `point`.
    void SetFinishPoint(SceneObject& point);
    void SetStartingPoints(SceneObject& /*point*/) {}
    void OnGameplayShadowUpdate(DeviceTier tier);

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleGameStateChanged(GameState state);
    void HandleCutSceneEnded();
};

}  // namespace kd
