#pragma once

#include "platform/online/AdServices.h"
#include "platform/scene/Component.h"

namespace kd {

/// Banners, interstitials and rewarded videos straight from the direct network, with the ad manager's units.
class DirectAdController : public Component {
public:
    /// The unit of a second interstitial, which has a price floor.
    std::string interstitialAdIDFloored;
    bool testAds = false;
    /// False turns the game's log off.
    bool Logs = true;

    Event<> OnUserEarnedRewardEvent, OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent,
        OnAdClosedEvent;

    std::string RewardInfo;
    bool bannerloaded = false;
    bool isbannerVisible = false;
    bool isRectbannerVisible = false;
    /// 1 once a reward has been earned.
    int AdCounter = 0;
    // For whoever uses the controller; it reads none of these.
    float adRequestDealy = 0.3f;  // seconds
    int Option = 0;
    bool isBannerAdBlocked = false;
    int RewardedInter_Value = 0;

    /// For the network's start-up to call.
    void HandleInitCompleteAction(bool status);
    Routine InitializeFullScreenAds();
    static AdRequest CreateAdRequest();

    /// Makes the view, but does not load it.
    void RequestBannerAd();
    void ShowDirectBanner();
    void HideDirectBanner();
    void RequestRectBannerAd();
    void ShowDirectRect();
    void HideDirectRect();

    // Showing an ad that is not ready asks for a new one.
    void RequestAndLoadInterstitialAd() { Load(Interstitial); }
    void ShowInterstitialAd();
    void RequestAndLoadInterstitialFloorAd() { Load(Floor); }
    void ShowInterstitialAdFloor(bool _unitmediation);
    void RequestAndLoadRewardedAd() { Load(Rewarded); }
    void ShowRewardedVideoAd();
    void ShowRewardedVideoAd(std::string reward_info);
    void GiveRewardedVideoComplete();

    bool CanShowIntestitialAd() const { return IsReady(Interstitial); }
    bool CanShowIntestitialAdActivityCheck() const { return IsReady(Interstitial); }
    static bool IsInternetConnection();
    /// Whether the device has the memory for ads.
    static bool AdsCompability();
    static void PrintStatus(std::string_view message) { LogEvent(message); }
    static void LogEvent(std::string_view text) { Log::Info("{}", text); }

private:
    enum Slot { Banner, Rectangle, Interstitial, Floor, Rewarded, SlotCount };

    void OnStart() override;

    const std::string& UnitOf(Slot slot) const;
    bool IsReady(Slot slot) const { return ads_[slot] && ads_[slot]->CanShow(); }
    void CreateView(Slot slot, AdPosition position);
    void Load(Slot slot);
    void HandleLoaded(Slot slot, std::shared_ptr<DirectAd> ad, const std::optional<AdError>& error);
    void Watch(Slot slot);
    void ReportLoaded(Slot slot);
    void ReportFailedLoad(Slot slot, const std::optional<AdError>& error);
    void ShowOrReload(Slot slot);

    std::array<std::shared_ptr<DirectAd>, SlotCount> ads_;
};

}  // namespace kd
