/*
 * Finds the target points where a track's race starts and ends, and stands the banners on them.
 * The start banner is placed on creation, but the finish banner moves only when
 * SetFinishPointLocation is raised.
 */
#include "race/GameStartEndPosUpdater.h"

#include "race/WaypointsSystem.h"
#include "race/ai/AIBikeTargetPoint.h"
#include "race/ai/BikeTargetHandler.h"

namespace kd {
namespace {

void StandOn(SceneObject& banner, const SceneObject& point) {
    banner.SetPose(point.Position(), point.Rotation());
}

}  // namespace

void GameStartEndPosUpdater::OnCreate() {
    if (!bikeTargetHandler) bikeTargetHandler = Object().Find<BikeTargetHandler>();
    if (!bikeTargetHandler) {
        Log::Warning("No BikeTargetHandler");
        return;
    }
    const auto& route = bikeTargetHandler->Object().Get<WaypointsSystem>();
    const auto& points = bikeTargetHandler->TargetPoints;

    // Waypoint numbers count from 1 and the points from 0, so waypoint 1 is element 0. A number
    // below 1 has no point.
    startPoint = points.at(route.StartRaceAtWaypointIndex - 1)->Object();
    StandOn(*startPointBanner, *startPoint);
    if (HasFinishBanner()) endPoint = points.at(route.finishRaceAtWaypointIndex - 1)->Object();
}

void GameStartEndPosUpdater::OnEnable() {
    Listen(SetFinishPointLocation, &GameStartEndPosUpdater::MoveFinishBanner);
}

bool GameStartEndPosUpdater::HasFinishBanner() const {
    // Knockout and elimination races get no finish banner, so their end point is not looked up
    // either.
    return gameplayData.gameMode != GameModes::KNOCKOUT && gameplayData.gameMode != GameModes::ELIMINATION;
}

void GameStartEndPosUpdater::MoveFinishBanner() {
    // endPoint is still empty if OnCreate returned early without a handler, so it is tested too.
    if (HasFinishBanner() && endPoint) StandOn(*endPointBanner, *endPoint);
}

}  // namespace kd
