#pragma once

#include "foundation/Channels.h"
#include "foundation/data/FlagsCollection.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"
#include "race/IBikeName.h"

namespace kd {

class BikeControl;
class LapSystem;
struct Player;

/// Follows one bike along the waypoints: its laps, its finish, and whether it is going the wrong way.
/// The bike's object also carries a LapSystem, and the tag "Player" when it is the player's.
class TrackPoint : public Component, public IBikeName {
public:
    /// The last place that stays in a race by laps, by the lap counter.
    struct EliminationPosition {
        std::array<int, 5> TargetPositions{12, 12, 8, 4, 1};
    };

    /// Raised with the new lap's number.
    static inline Event<int> LapCompletedByPlayer;
    /// Raised whenever a bike finishes.
    static inline Event<> ShowRankNotifier;

    /// Kept on the bike's projection onto the current segment.
    Ref<SceneObject> trackPoint;
    /// Marks that point among the debug lines.
    bool ShowLine = false;
    /// The waypoint at the start of the current segment.
    int activeWaypointIndex = 0;
    /// Taken from the bike's object unless set.
    Ref<BikeControl> BikeScript;
    /// From here on, the final lap shows the finish pole.
    int finishLineWaypointIndex = 0;
    Vec3 lineStart{0};
    Vec3 lineEnd{0};
    float distanceToEndPoint = 0;
    float distanceToStartPoint = 0;
    /// The reach radius in use.
    float minimumDistanceValue = 1;
    std::string playerName;
    float customUpdateDelay = 0.19f;  // seconds
    bool isPlayer = false;
    /// A sign that is hidden once the rider is back on course. Optional.
    Ref<SceneObject> WrongWay;
    int waypointbeforereversing = 0;
    bool isReversing = false;
    bool isWrongWayTriggered = false;
    /// The number of the current lap.
    int lapsCompleted = 1;
    /// The race clock at the latest update, and so the finishing time in the end.
    float myTime = 0;
    /// The bike has finished.
    bool isLapCompleted = false;
    GameplayData& gamePlayData = Shared<GameplayData>();
    OnAcknowledgeChanged& OnAcknowledgeChangedEvent = Shared<OnAcknowledgeChanged>();
    Flag My_Flag;

    /// Reports to the ranking with this finish flag, whatever the laps say.
    void RaceCompleted(bool raceStatus);
    SceneObject& CurrentPointTransform() const;
    int GetActiveWayPointIndex() const { return activeWaypointIndex; }
    bool IsPlayer() const { return isPlayer; }
    bool IsLapCompleted() const { return isLapCompleted; }

    const std::string& PlayerName() const override { return playerName; }
    void SetPlayerName(std::string name) override { playerName = std::move(name); }
    const std::string& BikeName() const { return playerName; }

    // Elimination by lap, which no mode uses: race/legacy/TrackPointElimination.cpp.
    void EliminationMode();
    /// The ranking record after one more update and one more lap.
    Player GetPlayer();
    void IncreaseLapCounter();

private:
    void OnStart() override;
    void OnFrame() override;

    int FindFinishLineWaypoint() const;
    bool IsOnGrid() const { return lapsCompleted == 1 && activeWaypointIndex == 0; }
    bool IsCloseCall() const;
    void Project();
    void Step();
    void ReachWaypoint();
    void AdvanceWaypoint();
    void StepBack();
    void CompleteLap();
    bool HasRunOutOfLaps() const;
    void Finish();
    void JudgeObjectives();
    Routine WarnOfWrongWay();
    /// Metres round the course to the nearest point of the waypoints' line about the tracker, laps included. It falls
    /// only while the bike goes the wrong way round: one that crosses the grass to a waypoint further on gains.
    float CourseDistance() const;
    Player Record(bool raceStatus) const;

    Ref<LapSystem> _LapSystem;
    float _deltaTime = 0;
    Task ReversingRoutine;
    Vec3 previousPosition_{0};
    /// How far the bike is short of the segment's start.
    float shortfall_ = 0;
};

}  // namespace kd
