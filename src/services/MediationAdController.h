#pragma once

#include "platform/online/OnlineServices.h"
#include "platform/scene/Component.h"

namespace kd {

/// Speaks to the ad mediator for AdManager: sets each format up, loads again after a failure, keeps the manager's
/// flags in step with the screen and reports impressions.
class MediationAdController : public Component {
public:
    /// Raised for every reward, whoever asked for the video.
    Event<> OnUserEarnedRewardEvent;
    std::string RewardInfo;
    bool isBannerLoaded = false, isMrecBannerLoaded = false;
    int Option = 0;

    static bool AdsCompability();
    void InitializeMediationSdk();
    void InitializeRewardedInterstitialAds();

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadBanner();
    void ToggleBannerVisibility() { ToggleView(AdFormat::Banner, isBannerShowing); }

    void ShowMrec();
    void LoadMrec();
    void HideMrec();
    void ToggleMRecVisibility() { ToggleView(AdFormat::Mrec, isMRecShowing); }

    void LoadInterstitial();
    void ShowInterstitial();

    void LoadRewardedAd();
    void ShowRewardedAdNoCallback();
    /// Calls back with true when this video earns its reward, and with false when none is ready.
    /// It does not call back when offline, or when the video fails or is closed early. The reward is paid when the
    /// network reports it, before or after the video's hidden notice; the next video's show forgets one never earned.
    void ShowRewarded(std::function<void(bool)> callback);
    void GiveReward();

    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    /// The report for one format alone. The set-up registers the common one for all of them instead.
    void HandleFormatRevenuePaid(const AdInfo& ad);

private:
    using Loader = void (MediationAdController::*)();

    static std::string UnitOf(AdFormat format);
    static void LeaveFullScreen();
    bool IsOnline() const { return services_.isReachable(); }

    Routine SetUpFormats();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void CreateBanner();
    void HandleBannerFailed(const AdError& error);
    void ToggleView(AdFormat format, bool& showing);
    void KeepLoaded(AdFormat format, std::string name, int& attempts, Loader load);
    void HandleRewardReceived(const AdInfo& ad);
    void HandleRevenuePaid(const AdInfo& ad);
    void LogImpression(const AdInfo& ad);

    OnlineServices& services_ = Shared<OnlineServices>();
    AdMediation& sdk_ = *services_.mediation;
    bool isBannerShowing = false, isMRecShowing = false;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, rewardedInterstitialRetryAttempt = 0;
    /// The callback of the latest video, until it is paid.
    std::function<void(bool)> pendingReward_;
};

}  // namespace kd
