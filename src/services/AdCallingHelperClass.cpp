/*
 * Turns an ad type and a wanted on/off state into a call on the one AdManager. The two banner
 * kinds are toggles, compared with the manager's own flags, while the full-screen kinds can only
 * be started from here.
 */
#include "services/AdCallingHelperClass.h"

#include "services/AdManager.h"

namespace kd {

AdManager& AdCallingHelperClass::adManager() {
    return *AdManager::Instance;
}

void AdCallingHelperClass::ShowAd(AdType adType, bool adDisplayState) {
    if (!IsDeclared(adType)) {
        Log::Error("Unhandled AdType: {0}", adType);
        throw std::out_of_range("adType: Invalid AdType specified.");
    }
    if (adType == AdType::None) return Log::Warning("No ad type specified.");
    // Has to come before adManager(), which dereferences Instance. Without a manager the request
    // is dropped.
    if (!AdManager::Instance) return;

    AdManager& ads = adManager();
    if (adType == AdType::Banner)
        ToggleAd(adDisplayState, ads.isShowingBanner, &AdManager::ShowBanner, &AdManager::HideBanner);
    if (adType == AdType::Mrec)
        ToggleAd(adDisplayState, ads.isShowingMrecBanner, &AdManager::ShowMrecBanner, &AdManager::HideMrecBanner);
    if (adType == AdType::Interstitial && adDisplayState) ads.ShowInterstitial();
    if (adType == AdType::RewardedVideo && adDisplayState) ads.ShowRewardedVideo();
}

void AdCallingHelperClass::ToggleAd(bool adState, bool isAdShowing, void (AdManager::*showAd)(),
                                    void (AdManager::*hideAd)()) {
    // Acts on a change only: true while the banner shows calls neither method, false while it
    // shows picks hideAd.
    if (adState != isAdShowing) (adManager().*(adState ? showAd : hideAd))();
}

}  // namespace kd
