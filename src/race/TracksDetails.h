#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Ref.h"

namespace kd {

class Text;

/// The labels that name a track. Any of them may be absent.
struct TracksDetails {
    Ref<Text> trackName;
    Ref<Text> description;
    /// Shows the track's city.
    Ref<Text> country;

    void SetCountryAndCityNames(TrackNames track) const;
};

}  // namespace kd
