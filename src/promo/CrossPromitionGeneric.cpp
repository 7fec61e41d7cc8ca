/*
 * Stands in for a video or image slot until the handler offers a conversion for its type and
 * screen. It looks once on being enabled, then a routine goes on looking, and after the last
 * failure the slot hides.
 */
#include "promo/CrossPromitionGeneric.h"

#include "promo/UTM_Handler.h"

namespace kd {

void CrossPromitionGeneric::OnEnable() {
    OfferDefault();
    if (!UTM_Handler::Instance() || CheckUTMAvailability()) return;
    CheckUTMAvailabilityIenumTemp.Stop();
    CheckUTMAvailabilityIenumTemp = Run(KeepChecking());
}

bool CrossPromitionGeneric::CheckUTMAvailability() {
    const auto convert = UTM_Handler::Instance()->ComponenetRequired(type, screenName, Object());
    if (!convert) return false;
    convert();
    DestroyComponent();
    if (ADObject) ADObject->SetActive(true);
    return true;
}

Routine CrossPromitionGeneric::KeepChecking() {
    constexpr int Checks = 3;
    for (int count = 1; count <= Checks; ++count) {
        // With a wait of 2 the checks fall at about 0, 2 and 4 seconds.
        if (count > 1) co_await RealSeconds(wait);
        UTM_Handler::Instance()->ShowDebugLog(fmt::format("CheckUTMAvailability.... {0}", count));
        if (CheckUTMAvailability()) co_return;
    }
    DisableUTMButton();
}

}  // namespace kd
