#pragma once

#include <string>
#include <vector>

namespace kd {

struct Bikes;

/// A bike with its stats as they were when it was listed.
struct OwnedBikes {
    std::string BikeId;
    const Bikes* Blueprint = nullptr;
    float CurrentRpm = 0, CurrentSteerHandling = 0, CurrentTopSpeed = 0, CurrentStiffness = 0;
};

struct PlayerInventoryData {
    std::vector<OwnedBikes> availableBikes;
    int totalAvailableCash = 0;
    int availableFuel = 0;
};

struct LeagueData {
    std::string currentLeague = "Rookie";
    int CurrentPlayingLevel = 0;

    void SetCurrentLeague(std::string league) { currentLeague = std::move(league); }
    void SetCurrenPlayerLevel(int level) { CurrentPlayingLevel = level; }
};

/// The player's bikes and league during this run. Never saved.
struct PlayerGameData {
    PlayerInventoryData inventoryData;
    LeagueData currentLeagueData;

    /// `bikeBlueprint` is an entry of the catalogue.
    void AddBike(const Bikes& bikeBlueprint);
    bool IsBikeOwned(std::string_view bikeId) const;
    void UpdateLeagueData(std::string CurrentLeague, int currentPlayingLevel);
};

}  // namespace kd
