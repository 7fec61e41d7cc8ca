#pragma once

#include "foundation/data/PlayerNames.h"
#include "race/SpawnPositionReference.h"

namespace kd {

class BikeCamera;

/// A bike for the spawner: a template to build, or an object that is in the scene already.
struct BikeSource {
    std::string name;
    Template recipe;
    Ref<SceneObject> placed;
};

struct BikesPrefab {
    bool PlayerInHierachy = false;
    /// By catalogue index.
    std::vector<BikeSource> PlayerPrefabs;
    bool OpponentsInHierachy = false;
    /// Templates are drawn at random; placed bikes are taken in slot order.
    std::vector<BikeSource> OpponentsPrefab;
};

/// Puts the player's bike, its camera and the computer riders on the start grid, and announces each.
class SpawningSystem : public Component {
public:
    using MotoBikeSpawnedNotifier = Event<SceneObject&>;
    static inline MotoBikeSpawnedNotifier PlayerBikeSpawned;
    static inline MotoBikeSpawnedNotifier AIBikeSpawned;

    SpawnPointReference SpawnReferences;
    Template BikeCamera;
    BikesPrefab bikersToSpwn;
    GameplayData& gameplayData = Shared<GameplayData>();
    OnCameraReference& onCameraReference = Shared<OnCameraReference>();
    OnAllBikesCounterChanged& onAllBikesCounterChanged = Shared<OnAllBikesCounterChanged>();
    PlayerNames& playerNames = Shared<PlayerNames>();

    /// Takes the grid's slots and starts spawning, a bike every tenth of a second.
    void AssignReference(const SpawnPointReference& positions);
    /// Places a whole field at once under new names, and announces nothing.
    void SpawnBikesInScene();
    /// For the input record of the older bike model.
    static void ResetInput(auto& input) {
        input.BrakeForward = input.BrakeBack = false;
        input.Steer = input.Acceleration = 0;
    }

private:
    void OnEnable() override;

    Routine Spawn();
    Routine SpawnOpponent(int index);
    SceneObject& CreatePlayer(Vec3 offset, SceneObject* cameraHolder);
    SceneObject& CreateOpponent(int index, Vec3 offset);
    Pose SlotPose(int index, Vec3 offset) const;

    Ref<kd::BikeCamera> _bikeCamera;
};

}  // namespace kd
