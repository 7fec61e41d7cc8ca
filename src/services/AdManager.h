#pragma once

#include "foundation/Channels.h"
#include "platform/online/AdServices.h"
#include "platform/scene/Component.h"

namespace kd {

class MediationAdController;

KD_ENUM(BannerPosition, None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Center = 5);

/// The game's one ad service. It shows the app-open ad, spaces the interstitials out, pays for rewarded videos and
/// tells the splash scene when to move on; the mediation controller does the rest.
class AdManager : public Component {
public:
    using GrantRewardToUser = Event<>;

    static inline Ref<AdManager> Instance;
    static inline bool isMediationInitialized = false;
    /// Subscribe, then call ShowRewardedVideoWithCallback, which takes the handlers for that one video.
    static inline GrantRewardToUser RewardCurrentItem;

    Ref<MediationAdController> mediationAdController;
    Ref<SceneObject> noadspanel, internetNotAvailable, noRewardedVideoAvailable;
    BannerPosition mrecBanerPosVer = BannerPosition::None, mrecBanerPosHor = BannerPosition::None;
    BannerPosition bannerPosVer = BannerPosition::None, bannerPosHor = BannerPosition::None;
    /// A full-screen mediation ad has been displayed and is not closed yet.
    bool isAdClosing = false;

    std::string DirectAdsAppId, InterstitialAdUnit, RewardedAdUnit, BannerAdUnit;
    std::string AppOpenAdUnit = "test-app-open";
    std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";

    OnAdsInitializationComplete& OnAdsInitializationCompleteEvent = Shared<OnAdsInitializationComplete>();
    OnPluginsLoaded& OnPluginsLoadedEvent = Shared<OnPluginsLoaded>();

    // What is meant to be on screen, whether or not an ad could be had.
    bool isShowingBanner = false;
    bool isShowingMrecBanner = false;
    bool adTestMode = false;
    /// An interstitial or a rewarded video has been asked for and is not closed yet.
    bool isShowingAd = false;

    void LoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    void HandleAdFailedToShow();
    void ResetAdState();
    void DestroyAppOpenAd();
    void ContinueToMainMenu();

    void ShowBanner();
    void HideBanner();
    void LoadBanner();
    void RefreshBanner();
    void ShowMrecBanner();
    void HideMrecBanner();
    void LoadMrecBanner();

    /// Unless the last request is more recent than the cooldown.
    void ShowInterstitial();
    void LoadInterstitial();
    /// In seconds of game time.
    static float GetAdDisplayCoolDownTime();

    void ShowRewardedVideoWithCallback();
    void ShowRewardedVideo();
    void LoadRewardedVideo();
    static void UnsubscribeAllRewardHandlers() { RewardCurrentItem.Clear(); }

    static AdPosition CalculateBannerPosMediation(BannerPosition vertical, BannerPosition horizontal);
    static AdPosition CalculateMrecPosMediation(BannerPosition vertical, BannerPosition horizontal);
    /// Throws std::out_of_range for a placement that the direct network does not have.
    static AdPosition CalculateBannerPosDirect(BannerPosition vertical, BannerPosition horizontal);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void HandleAppOpenAdLoaded(std::shared_ptr<DirectAd> ad, std::optional<AdError> error);
    void HandleAdClosed(const AdInfo&);
    void ContinueToAnalyticsInit(const AdError& error);
    void OnAppStateChanged(bool foreground);

    bool isAppOpenAdLoaded = false;
    bool isRequesting = false;
    bool isShowingAppOpenAd = false;
    std::shared_ptr<DirectAd> appOpenAd;
    float interstitialCooldown = 0;
    double lastInterstitialTime = 0;
    bool isFirstInterstitialShown = false;
};

}  // namespace kd
