/*
 * Keeps the player's list of bikes and current league in memory, with a bike's display name
 * serving as its identity.
 */
#include "foundation/data/PlayerGameData.h"

#include "foundation/data/BikePersistentData.h"

namespace kd {

void PlayerGameData::AddBike(const Bikes& bikeBlueprint) {
    // Two blueprints with the same display name count as one bike, so the second is refused with a
    // warning.
    if (IsBikeOwned(bikeBlueprint.displayName)) {
        Log::Warning("Bike already owned!");
        return;
    }
    // The stats are copied but the blueprint is kept as a pointer, so the blueprint must outlive
    // this entry.
    inventoryData.availableBikes.push_back({.BikeId = bikeBlueprint.displayName,
                                            .Blueprint = &bikeBlueprint,
                                            .CurrentRpm = bikeBlueprint.rpm,
                                            .CurrentSteerHandling = bikeBlueprint.steerHandling,
                                            .CurrentTopSpeed = bikeBlueprint.topSpeed,
                                            .CurrentStiffness = bikeBlueprint.stiffness});
}

bool PlayerGameData::IsBikeOwned(std::string_view bikeId) const {
    return std::ranges::count(inventoryData.availableBikes, bikeId, &OwnedBikes::BikeId) > 0;
}

void PlayerGameData::UpdateLeagueData(std::string CurrentLeague, int currentPlayingLevel) {
    currentLeagueData = {std::move(CurrentLeague), currentPlayingLevel};
}

}  // namespace kd
