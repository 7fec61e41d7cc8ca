/*
 * Builds the ordered waypoint lists from this object's children once the game manager exists, then
 * gives the level its start and finish points from the two ends of the list. Enabling publishes
 * the instance at once, while the lists are filled by a routine that may wait some frames, so
 * having an instance does not mean having waypoints.
 */
#include "race/WaypointsSystem.h"

#include "platform/scene/Scene.h"
#include "race/GameManager.h"
#include "race/GameplayLevel.h"

namespace kd {
namespace {

// Children that are not waypoints.
constexpr std::string_view BoostPads = "ManualShiftTrigger";
constexpr std::string_view Arrows = "ArrowsParent";

}  // namespace

void WaypointsSystem::OnEnable() {
    // A track has a set for each direction, and only the race's is left active.
    instance = this;
    Run(BuildWhenRaceIsUp());
}

Routine WaypointsSystem::BuildWhenRaceIsUp() {
    while (!GameManager::Instance) co_await NextFrame();
    ResetWaypoints(gameplayData.CurrentTrackDirection == TrackDirection::BACKWARD, gameplayData.TotalLaps);
}

void WaypointsSystem::ResetWaypoints(bool isReverse, float lapPercentage) {
    IsReverse = isReverse;
    auto children = Object().Children();
    if (isReverse) std::ranges::reverse(children);
    // The share is taken of all the children, pads and arrows included, and is capped at one whole
    // lap. With 10 children and 0.25 laps it is 2.5: forwards that covers 3 children, in reverse
    // 2.
    const float share = std::min(lapPercentage, 1.0f) * float(children.size());
    const int visited = int(isReverse ? std::floor(share) : std::ceil(share));

    LapTrackingPoints.clear();
    for (int i = 0; SceneObject * child : children) {
        const bool isOnRoute = i++ < visited;
        // Boost pads keep whatever active state they have, though they still use up a place in the
        // count.
        if (child->name == BoostPads) continue;
        const bool isWaypoint = isOnRoute && child->name != Arrows;
        child->SetActive(isWaypoint);
        if (isWaypoint) LapTrackingPoints.emplace_back(child);
    }
    opponentTrackingPoints = LapTrackingPoints;
    totalWaypoints = int(LapTrackingPoints.size());
    PlacePoles();
}

void WaypointsSystem::PlacePoles() {
    gameplaylevel = Object().FindInParents<GameplayLevel>();
    if (!gameplaylevel) gameplaylevel = Scenes::FindFirst<GameplayLevel>();
    if (!gameplaylevel || LapTrackingPoints.empty()) return;

    // A Rookie lap ends at finishRaceAtWaypointIndex, so its finish point is not moved to the last
    // waypoint.
    if (gameplayData.CurrentAnalyticsTrophieCup != CategoryClass::Rookie) {
        gameplaylevel->SetFinishPoint(*LapTrackingPoints.back());
    }
    gameplaylevel->SetStartingPoints(*LapTrackingPoints.front());
}

int WaypointsSystem::LastWaypointIndex() const {
    const bool isRookie = gameplayData.CurrentAnalyticsTrophieCup == CategoryClass::Rookie;
    // Gives -1 while the list is empty.
    return isRookie ? std::min(finishRaceAtWaypointIndex, totalWaypoints - 1) : totalWaypoints - 1;
}

}  // namespace kd
