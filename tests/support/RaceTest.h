#pragma once

#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"
#include "support/PlayerDataTest.h"

namespace kd {

/// The real race scene on a real track, with bikes that the test moves by hand. Bike 0 is the player's.
class RaceTest : public PlayerDataTest {
protected:
    RaceTest();

    /// Selects the mode, as the menu does.
    void Select(GameModes mode, int level = 0);
    void SetUpCareer(int level);
    /// A race of the mode with one objective, worth 1000 coins and 2 passes. The career takes its table's level.
    void SetUpRace(GameModes mode, ObjectiveType type, int successValue, int opponents = 3);

    /// Loads the race scene and waits for the start.
    void StartRace();
    /// For a race scene that is on its way already.
    void AwaitStart();

    /// Along the waypoints; negative for the wrong way.
    void Ride(int bike, float metres, float kmh = 1500);
    /// In a straight line from where it is through each place in turn, and then to the place `metres` further along
    /// the waypoints than where it was last on them; with no `metres`, it stays at the last place.
    void RideAcross(int bike, std::initializer_list<Vec3> via, std::optional<float> metres, float kmh);
    /// On the line between the waypoints, this far past the first.
    Vec3 PlaceAt(float metres) const;
    /// Metres past the first waypoint, where the bike was last on the line between them.
    float Travelled(int bike) const { return travelled_.at(bike); }
    float LapLength() const;
    /// These bikes ride to the finish, one after the other.
    void Finish(std::initializer_list<int> bikes);
    /// Waits for the podium or the fail panel, and for its widgets to come in.
    GameState AwaitResults();

    static std::vector<std::string> Column(std::string_view id);

    static GameState State() { return GameStateController::Instance->CurrentGameState; }
    static TrackPoint& Tracker(int bike) { return RaceManager::instance->GetMotorBike(bike).Get<TrackPoint>(); }
    static int RankOf(int bike) { return RankManager::instance->GetPlayerRank(Tracker(bike).playerName); }
    int SavedCoins() const;

    GameData& game = Shared<GameData>();
    GameplayData& race = Shared<GameplayData>();
    std::vector<AcknowledgeData> announcements;

private:
    void Place(int bike, float distance);

    /// Metres past the first waypoint, by bike.
    std::vector<float> travelled_;
    /// Where a bike is that has been ridden off the line between the waypoints.
    std::map<int, Vec3> astray_;
};

}  // namespace kd
