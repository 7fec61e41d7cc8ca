#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Sprite.h"

namespace kd {

struct TrackProfile {
    std::string TrackName;
    std::string TrackDescription;
    std::string TrackCity;
    std::string TrackCountry;
    /// Filled in by the content.
    Sprite TrackImage;

    KD_FIELDS(TrackName, TrackDescription, TrackCity, TrackCountry)
};

/// What the loading screens and level cards tell of each circuit.
struct TracksDescriptions {
    static constexpr const char* AssetFile = "data/tracks.json";

    /// By TrackNames value.
    std::vector<TrackProfile> TracksProfiles;

    void Check(const JsonValue& json) const;

    KD_FIELDS(TracksProfiles)
};

}  // namespace kd
