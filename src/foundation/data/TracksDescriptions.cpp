/*
 * Refuses a track file whose number of profiles differs from the number of TrackNames values,
 * which index the list.
 */
#include "foundation/data/TracksDescriptions.h"

#include "foundation/data/Checks.h"
#include "foundation/data/GameEnums.h"

namespace kd {

void TracksDescriptions::Check(const JsonValue& json) const {
    Require(TracksProfiles.size() == ValuesOf<TrackNames>().size(), json["TracksProfiles"],
            "expected one profile for each circuit");
}

}  // namespace kd
