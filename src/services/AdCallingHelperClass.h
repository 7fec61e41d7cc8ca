#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace kd {

class AdManager;

KD_ENUM(AdType, None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Mrec = 4);

/// Lets a control show or hide an ad.
class AdCallingHelperClass : public Component {
public:
    static AdManager& adManager();

    /// Throws std::out_of_range for a value that is no AdType.
    void ShowAd(AdType adType, bool adDisplayState);
    void ShowBannerAd() { ShowAd(AdType::Banner, true); }
    void HideBannerAd() { ShowAd(AdType::Banner, false); }
    void ShowMrecAd() { ShowAd(AdType::Mrec, true); }
    void HideMrecAd() { ShowAd(AdType::Mrec, false); }
    void ShowInterstitialAd() { ShowAd(AdType::Interstitial, true); }
    void ShowRewardedVideoAd() { ShowAd(AdType::RewardedVideo, true); }

private:
    static void ToggleAd(bool adState, bool isAdShowing, void (AdManager::*showAd)(), void (AdManager::*hideAd)());
};

}  // namespace kd
