#include "race/TrackPoint.h"

#include "bike/BikeControl.h"
#include "foundation/GameLayers.h"
#include "foundation/GameStateController.h"
#include "platform/render/DebugDraw.h"
#include "race/GameManager.h"
#include "race/GameStartEndPosUpdater.h"
#include "race/LapSystem.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/WaypointsSystem.h"
#include "race/ai/BikeTargetHandler.h"

namespace kd {
namespace {

// Metres.
constexpr float GridReach = 35;
constexpr float WaypointReach = 1;
constexpr float AtSegmentStart = 0.1f;
/// A little more than the fastest bike covers between two updates.
constexpr float WheelToWheel = 15;

constexpr float WrongWaySpeed = 5;  // km/h
/// The ground, in metres round the course, that a warned rider must lose before they are told of the wrong way.
constexpr float WrongWayLoss = 2;
/// Segments on either side of the tracker's, among which a bike is looked for.
constexpr int NearbySegments = 3;
/// The waypoint at which the start is out of the player's sight.
constexpr int StartLeftBehind = 7;

}  // namespace

void TrackPoint::OnStart() {
    trackPoint = NewObject("TrackPoint_" + Object().name);
    if (playerName.empty()) playerName = Object().name;
    isPlayer = Object().tag == tags::Player;
    if (isPlayer && !BikeScript) BikeScript = Object().Find<BikeControl>();
    _LapSystem = Object().Get<LapSystem>();
    finishLineWaypointIndex = FindFinishLineWaypoint();
    customUpdateDelay = (isPlayer ? 0.1f : 0.19f) - 0.02f * float(gamePlayData.qualitySetting.CurrentQualityNumber);
    previousPosition_ = Object().Position();
}

int TrackPoint::FindFinishLineWaypoint() const {
    const WaypointsSystem& route = *WaypointsSystem::instance;
    if (gamePlayData.CurrentAnalyticsTrophieCup != CategoryClass::Rookie)
        return RoundToInt(route.totalWaypoints * 0.85);
    return IsEventMode(gamePlayData.gameMode) ? 0 : route.finishRaceAtWaypointIndex;
}

void TrackPoint::OnFrame() {
    if (ShowLine && trackPoint) Shared<DebugDraw>().Sphere(trackPoint->Position(), 1, colors::Yellow);
    if (isLapCompleted || !WaypointsSystem::instance || !WaypointsSystem::instance->IsTrackingRanking) return;
    _deltaTime += Time::Delta();
    if (_deltaTime < customUpdateDelay && !isPlayer && !IsCloseCall()) return;
    _deltaTime = 0;

    myTime = RaceManager::instance->currentTime;
    Project();
    Step();
    if (!isLapCompleted) RaceCompleted(false);
}

// Between updates a rider is ranked where they were, metres back. Beside the player that would make the position
// flicker, and at the line it would decide the race.
bool TrackPoint::IsCloseCall() const {
    const bool isNearFinish = lapsCompleted == _LapSystem->TotalLaps &&
                              activeWaypointIndex + 2 >= WaypointsSystem::instance->LastWaypointIndex();
    return isNearFinish || GameManager::Instance->GetPlayerDistance(Object()) < WheelToWheel;
}

void TrackPoint::Project() {
    const auto& waypoints = WaypointsSystem::instance->LapTrackingPoints;
    const Vec3 position = Object().Position();
    lineStart = IsOnGrid() ? position : CurrentPointTransform().Position();
    lineEnd = waypoints[std::min(activeWaypointIndex + 1, int(waypoints.size()) - 1)]->Position();

    const Vec3 direction = Normalized(lineEnd - lineStart);
    const float length = glm::distance(lineStart, lineEnd);
    const float along = glm::dot(position - lineStart, direction);
    distanceToStartPoint = Clamp(along, 0, length);
    distanceToEndPoint = length - distanceToStartPoint;
    shortfall_ = std::max(0.0f, -along);
    trackPoint->SetPosition(lineStart + direction * distanceToStartPoint);
}

// A bike that has just changed segments still lies within reach of the one that it left, so the way in which it is
// moving decides. Otherwise the start line would read as the wrong way, and each waypoint passed backwards as the
// right.
void TrackPoint::Step() {
    const Vec3 position = Object().Position();
    const bool isGoingBack = glm::dot(position - std::exchange(previousPosition_, position), lineEnd - lineStart) < 0;
    minimumDistanceValue = IsOnGrid() ? GridReach : WaypointReach;

    if (!isGoingBack && distanceToEndPoint <= minimumDistanceValue) {
        // Behind the line the tracker cannot follow, and the bike may be anywhere on the circuit.
        const bool isBehindLine = isReversing && activeWaypointIndex == 0;
        if (!isBehindLine || glm::distance(position, lineEnd) <= GridReach) ReachWaypoint();
    } else if (isGoingBack && distanceToStartPoint <= AtSegmentStart && !IsOnGrid()) {
        StepBack();
    }
}

void TrackPoint::ReachWaypoint() {
    if (activeWaypointIndex < WaypointsSystem::instance->LastWaypointIndex()) {
        AdvanceWaypoint();
    } else {
        CompleteLap();
    }
    waypointbeforereversing = activeWaypointIndex;
    isReversing = false;
    if (ReversingRoutine.IsRunning()) {
        ReversingRoutine.Stop();
        isWrongWayTriggered = false;
        if (WrongWay) WrongWay->SetActive(false);
    }
}

void TrackPoint::AdvanceWaypoint() {
    const int passed = activeWaypointIndex++;
    Project();
    if (!isPlayer) return;

    RaceManager& race = *RaceManager::instance;
    if (passed >= finishLineWaypointIndex && lapsCompleted >= _LapSystem->TotalLaps) race.FinishRound();
    const GameModes mode = gamePlayData.gameMode;
    if (activeWaypointIndex == StartLeftBehind && mode != GameModes::KNOCKOUT && mode != GameModes::SEASONPASS) {
        GameStartEndPosUpdater::SetFinishPointLocation.Raise();
    }
    if (activeWaypointIndex >= StartLeftBehind) race.DisableStartLine();
}

void TrackPoint::StepBack() {
    activeWaypointIndex = std::max(0, activeWaypointIndex - 1);
    isReversing = true;
    Project();

    if (isPlayer && !ReversingRoutine.IsRunning() && !BikeScript->crash && BikeScript->speed > WrongWaySpeed) {
        waypointbeforereversing = activeWaypointIndex;
        ReversingRoutine = Run(WarnOfWrongWay());
    }
}

// Stepping back tells the ranking where the bike is; the warning needs more. A rider who comes back off the grass at
// a steep angle, or cuts across to a later waypoint, can step the tracker back and yet be on their way round.
Routine TrackPoint::WarnOfWrongWay() {
    isWrongWayTriggered = true;
    const float setOut = CourseDistance();
    co_await RealSeconds(2);
    const bool isLosingGround = CourseDistance() < setOut - WrongWayLoss;
    const GameModes mode = gamePlayData.gameMode;
    if (isLosingGround && GameStateController::Instance->CurrentGameState == GameState::GAMEPLAY &&
        mode != GameModes::KNOCKOUT && mode != GameModes::ELIMINATION) {
        OnAcknowledgeChangedEvent.InvokeEvent({AcknowledgeType::WRONG_WAY, 0, "", false});
    }
    co_await RealSeconds(3);
    isWrongWayTriggered = false;
}

float TrackPoint::CourseDistance() const {
    const auto& waypoints = WaypointsSystem::instance->LapTrackingPoints;
    const int count = int(waypoints.size());
    const auto wrap = [count](int index) { return (index % count + count) % count; };
    const auto at = [&](int index) { return waypoints[wrap(index)]->Position(); };
    std::vector<float> start{0};  // of each segment, from the first waypoint
    for (int i = 0; i < count; ++i) start.push_back(start.back() + glm::distance(at(i), at(i + 1)));
    const float lap = start.back();

    const Vec3 position = Object().Position();
    float nearest = INFINITY, distance = 0;
    for (int i = activeWaypointIndex - NearbySegments; i <= activeWaypointIndex + NearbySegments; ++i) {
        const Vec3 from = at(i), to = at(i + 1);
        const float length = glm::distance(from, to);
        const float along = length > 0 ? Clamp(glm::dot(position - from, to - from) / length, 0, length) : 0;
        const float away = glm::distance(position, from + (to - from) * (length > 0 ? along / length : 0));
        if (away >= nearest) continue;
        nearest = away;
        const int lapsOn = i < 0 ? -1 : i >= count ? 1 : 0;
        distance = start[wrap(i)] + along + lap * float(lapsCompleted - 1 + lapsOn);
    }
    return distance;
}

void TrackPoint::CompleteLap() {
    activeWaypointIndex = 0;
    ++lapsCompleted;
    Project();
    _LapSystem->CurrentLaps = lapsCompleted;
    _LapSystem->LapCompleteTime = myTime;

    const Modes mode = gamePlayData.CurrentMode;
    if (isPlayer && mode != Modes::KNOCKOUT && mode != Modes::ELIMINATION) {
        Shared<GameObjectives>().ObjectiveSucceed(ObjectiveType::FinishTheRace, float(lapsCompleted));
    }
    if (isPlayer) LapCompletedByPlayer.Raise(lapsCompleted);

    if (HasRunOutOfLaps()) {
        Finish();
    } else if (BikeTargetHandler::instance) {
        BikeTargetHandler::instance->ResetArrowColors();
    }
}

bool TrackPoint::HasRunOutOfLaps() const {
    const bool isTimedRace = gamePlayData.MaxRaceTime > 0;
    return lapsCompleted > _LapSystem->TotalLaps && !isTimedRace;
}

void TrackPoint::Finish() {
    isLapCompleted = true;
    RaceCompleted(true);
    if (isPlayer) JudgeObjectives();
    Object().Get<IMotorFinishRace>().FinishRace();

    RaceManager::instance->UpdateRaceStatus(isPlayer ? RaceStatus::PLAYER_WIN : RaceStatus::OPPONENT_WIN);
    if (std::exchange(isPlayer, false)) BikeScript->SwitchToAIPlayer(true);
    ShowRankNotifier.Raise();
}

void TrackPoint::JudgeObjectives() {
    auto& objectives = Shared<GameObjectives>();
    const auto position = float(RankManager::instance->GetPlayerRank(playerName));

    if (objectives.IsHasObjectiveType(ObjectiveType::KnockoutRace)) {
        objectives.ObjectiveSucceed(ObjectiveType::KnockoutRace, position);
        objectives.ObjectiveCompleted(ObjectiveType::KnockoutRace);
        Log::Info("GameManager.currentLevelObjectiveStatus knockout {}", GameManager::currentLevelObjectiveStatus);
        GameManager::currentLevelObjectiveStatus = true;
    }
    objectives.ObjectiveSucceed(ObjectiveType::DuelRace, position);
    objectives.ObjectiveSucceed(ObjectiveType::FinishTheRace, float(lapsCompleted));
    objectives.ObjectiveCompleted(ObjectiveType::FinishTheRace);
    objectives.ObjectiveSucceed(ObjectiveType::PositionRace, position);

    GameManager::Instance->UpdateModelevel();
    GameManager::Instance->ObjectiveUpdate();
}

void TrackPoint::RaceCompleted(bool raceStatus) {
    RankManager::instance->SetRank(Record(raceStatus));
}

Player TrackPoint::Record(bool raceStatus) const {
    const int lapLength = WaypointsSystem::instance->totalWaypoints - 1;
    return {.Name = playerName,
            .RaceCompleted = raceStatus,
            .CurrentLap = lapsCompleted,
            .ActiveWaypointIndex = activeWaypointIndex + lapLength * (lapsCompleted - 1),
            .DistanceToWaypoint = distanceToEndPoint + shortfall_,
            .LapsTime = myTime,
            .MyTransform = Object(),
            .MyFlag = My_Flag};
}

SceneObject& TrackPoint::CurrentPointTransform() const {
    return *WaypointsSystem::instance->LapTrackingPoints.at(activeWaypointIndex);
}

}  // namespace kd
