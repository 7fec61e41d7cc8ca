/*
 * Keeps the unit names, retry counts, availability flags and panels of a mediator in public
 * fields. Its own code only publishes the component when it is created and offers two routines
 * that wait briefly and end.
 */
#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// The settings and the start-up order of a second mediator. It asks for no ads.
class MediationAdsManager : public Component {
public:
    static inline Ref<MediationAdsManager> Instance;
    static inline std::string CurrentAdReward;

    std::string SmallBannerAdUnitID = "test-banner";
    std::string LargeBannerAdUnitID = "test-rectangle";
    std::string InterstitialAdUnitID = "test-interstitial";
    std::string InterstitialRecessionAdUnitID = "test-loading-interstitial";
    std::string RewardedAdUnitID = "test-rewarded";
    // Both counts start at zero, and no method of this class changes them or compares them with
    // the limits below.
    int interstitialRetries = 0, rewardedRetries = 0;
    int maxInterstitialRetries = 3, maxRewardedRetries = 3;
    Ref<SceneObject> AdLoadingPanel, AdNotAvailablePanel;
    OnUserEarnedReward& OnUserEarnedRewardEvent = Shared<OnUserEarnedReward>();
    bool isBannerAvailable = false, isInterstitialAvailable = false, isRewardedAvailable = false;
    bool ShowBannerOnEditor = false;

    Routine InitializeSDK() { co_await NextFrame(); }
    Routine CacheAds() { co_await EndOfFrame(); }

private:
    // A plain assignment, so the component created last is the one that `Instance` refers to.
    void OnCreate() override { Instance = this; }
};

}  // namespace kd
