/*
 * Looks the track up in the shared profiles and fills whichever labels are set. Only the
 * description is put into capitals on the way.
 */
#include "race/TracksDetails.h"

#include "foundation/data/TracksDescriptions.h"
#include "platform/ui/Text.h"

namespace kd {

void TracksDetails::SetCountryAndCityNames(TrackNames track) const {
    const TrackProfile& profile = Shared<TracksDescriptions>().TracksProfiles.at(int(track));
    if (trackName) trackName->text = profile.TrackName;
    if (description) description->text = ToUpper(profile.TrackDescription);
    if (country) country->text = profile.TrackCity;
}

}  // namespace kd
