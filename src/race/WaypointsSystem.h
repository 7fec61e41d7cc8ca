#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class GameplayLevel;

/// The race's waypoints: this object's children, taken in the race's direction.
class WaypointsSystem : public Component {
public:
    static inline Ref<WaypointsSystem> instance;

    int totalWaypoints = 0;
    GameplayData& gameplayData = Shared<GameplayData>();
    bool IsReverse = false;
    /// In driving order.
    std::vector<Ref<SceneObject>> LapTrackingPoints;
    /// Lap tracking runs while this is set.
    bool IsTrackingRanking = false;
    std::vector<Ref<SceneObject>> opponentTrackingPoints;
    Ref<GameplayLevel> gameplaylevel;
    /// The waypoint at which a lap of the Rookie cup ends.
    int finishRaceAtWaypointIndex = 0;
    int StartRaceAtWaypointIndex = 0;

    /// Builds the lists from the share of the children that `lapPercentage` (1 is a whole lap) covers.
    void ResetWaypoints(bool isReverse, float lapPercentage);

    int TotalWaypoints() const { return totalWaypoints; }
    const std::vector<Ref<SceneObject>>& OpponentTrackingPoints() const { return opponentTrackingPoints; }
    /// The waypoint at which a lap of this race ends.
    int LastWaypointIndex() const;

private:
    void OnEnable() override;

    Routine BuildWhenRaceIsUp();
    void PlacePoles();
};

}  // namespace kd
