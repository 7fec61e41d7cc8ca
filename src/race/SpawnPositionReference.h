#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"
#include "race/TracksDetails.h"

namespace kd {

struct SpawnPointReference {
    /// The grid's slots, pole position first. With N opponents the player takes slot N.
    std::vector<Ref<SceneObject>> PlayerPositions;
};

struct EnvironmentReferences {
    Ref<SceneObject> levelFinishPole;
    /// Race control moves it onto the first waypoint, and removes it once the player is under way.
    Ref<SceneObject> LevelStartPole;
    /// The grid's own object unless set. Hidden together with the start pole's first child.
    Ref<SceneObject> SpawnPosition;
};

/// A track's start grid for one direction. Only the grid of the race's direction stays active.
class SpawnPositionReference : public Component {
public:
    /// A group of intro cameras, of which one is used.
    struct CinematicCamera {
        bool IsCollected = false;
        std::vector<Ref<SceneObject>> LocalCameras;

        Ref<SceneObject> GetRandomCamera() const;
    };

    using SpawnPositionNotifier = Event<const SpawnPointReference&>;
    using EnvironmentReferenceNotifier = Event<const EnvironmentReferences&>;
    static inline SpawnPositionNotifier SpawnPositionRef;
    static inline EnvironmentReferenceNotifier EnvironmentReference;

    TrackDirection trackDirection = TrackDirection::FORWARD;
    /// The intro's camera rig, which is moved onto the grid.
    Ref<SceneObject> cinematicCamera;
    SpawnPointReference SpawnReferences;
    EnvironmentReferences EnvironmentRefs;
    OnLevelStarted& OnLevelStartedEvent = Shared<OnLevelStarted>();
    std::vector<CinematicCamera> CameraCollection;
    GameplayData& gameplayData = Shared<GameplayData>();
    TracksDetails detailsText;

    bool hasSameDirection() const { return trackDirection == gameplayData.CurrentTrackDirection; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Run(PlaceIntroCameras()); }

    Routine PlaceIntroCameras();
    void HandleOnLevelStartedEvent();
};

}  // namespace kd
