/*
 * Runs the app-open ad through its cycle of load, show, close and reload, and passes banner,
 * interstitial and rewarded requests on to the mediation controller. Creation starts the first
 * load; after that the analytics event, a timer and each return to the foreground all try to show
 * the ad, and the state flags decide which attempt counts. Interstitials are held to a cooldown
 * that comes from the remote configuration through AnalyticsManager. The banner flags set here are
 * what AdCallingHelperClass compares its requests with.
 */
#include "services/AdManager.h"

#include <charconv>

#include "foundation/Singleton.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/online/OnlineServices.h"
#include "services/AnalyticsManager.h"
#include "services/MediationAdController.h"

namespace kd {
namespace {

// In seconds.
constexpr float AppOpenDelay = 1.5f;
constexpr float StartUpLimit = 10;
constexpr float DefaultCooldown = 60;

/// 0, 1 or 2 for the first side, the centre and the last side.
std::optional<int> Third(BannerPosition position, BannerPosition first, BannerPosition last) {
    // Center is tested first because it is valid on both axes. A side of the other axis, such as
    // Left passed as the vertical position, matches nothing and gives nullopt, as None does.
    if (position == BannerPosition::Center) return 1;
    if (position == first || position == last) return position == first ? 0 : 2;
    return std::nullopt;
}

std::optional<AdPosition> Placement(BannerPosition vertical, BannerPosition horizontal) {
    const auto row = Third(vertical, BannerPosition::Top, BannerPosition::Bottom);
    const auto column = Third(horizontal, BannerPosition::Left, BannerPosition::Right);
    if (!row || !column) return std::nullopt;
    // Relies on AdPosition being numbered row by row from the top left: Top with Center gives 0 *
    // 3 + 1 = 1, Bottom with Right gives 2 * 3 + 2 = 8.
    return AdPosition(*row * 3 + *column);
}

}  // namespace

void AdManager::OnCreate() {
    // A duplicate leaves here, before it can load an ad or subscribe a second set of handlers.
    if (!KeepFirst(Instance, *this)) return;
    LoadAppOpenAd();
    AnalyticsManager::AnalyticsLoaded.Subscribe(*this, &AdManager::ShowAppOpenAd);
    Shared<Device>().foregroundChanged.Subscribe(*this, &AdManager::OnAppStateChanged);
}

void AdManager::OnStart() {
    // This timer and AnalyticsLoaded both lead to ShowAppOpenAd; whichever comes second finds
    // isShowingAppOpenAd set and does nothing if the first one showed the ad.
    Invoke(&AdManager::ShowAppOpenAd, AppOpenDelay);
    // An upper limit for the splash scene: ten seconds in, OnPluginsLoadedEvent is raised even if
    // no ad or service has answered.
    Invoke(&AdManager::ContinueToMainMenu, StartUpLimit);
}

void AdManager::OnDestroy() {
    // The flag is static, so a duplicate being destroyed must not clear it for the instance that
    // is still in use.
    if (Instance == this) isMediationInitialized = false;
}

void AdManager::ContinueToMainMenu() {
    for (int i = 0; i < 2; ++i) Log::Warning("Continuing To Analytics Init With AppOpenAd");
    OnPluginsLoadedEvent.InvokeEvent();
}

void AdManager::LoadAppOpenAd() {
    // An ad that is on screen stays, since it could never be closed otherwise; closing it asks for the next.
    if (isShowingAppOpenAd) return;
    DestroyAppOpenAd();
    // Set before the request goes out, so that ShowAppOpenAd, finding no ad yet, doesn't start a
    // second one.
    isRequesting = true;
    Shared<OnlineServices>().directAds->Load(AdFormat::AppOpen, AppOpenAdUnit, {.landscapeLeft = true},
                                             {*this, &AdManager::HandleAppOpenAdLoaded});
    // This method runs again after each closed ad, so the flag keeps a mediation SDK that is
    // already up from being started again.
    if (!isMediationInitialized) mediationAdController->InitializeMediationSdk();
}

void AdManager::ShowAppOpenAd() {
    // A stored session count below 1 keeps the app-open ad away altogether, and isShowingAd keeps
    // it from covering an interstitial.
    if (isShowingAppOpenAd || isShowingAd || Shared<Preferences>().GetInt("PlayerSessionCount") < 1) return;
    if (appOpenAd && isAppOpenAdLoaded) {
        isShowingAppOpenAd = true;
        appOpenAd->Show();
    } else if (!appOpenAd && !isRequesting) {
        // This call only asks for an ad. Showing it is left to a later call, since the load
        // handler doesn't show it either.
        Log::Info("AD not available::Showing AD:");
        LoadAppOpenAd();
    }
}

void AdManager::HandleAppOpenAdLoaded(std::shared_ptr<DirectAd> ad, std::optional<AdError> error) {
    if (error) return Log::Info("Failed to load the ad.{1} (reason: {0})", error->message, AppOpenAdUnit);
    // Holding the pointer keeps the ad alive until DestroyAppOpenAd. ShowAppOpenAd needs both this
    // pointer and isAppOpenAdLoaded, so an ad that has been released can't be shown on the
    // strength of the flag alone.
    appOpenAd = ad;
    isRequesting = false;
    Log::Info("App open ad loaded:Tier:{}", AppOpenAdUnit);
    OnAdsInitializationCompleteEvent.InvokeEvent();
    isAppOpenAdLoaded = true;
    ad->notices.displayFailed.Subscribe(*this, &AdManager::ContinueToAnalyticsInit);
    ad->notices.hidden.Subscribe(*this, &AdManager::HandleAdClosed);
}

void AdManager::HandleAdClosed(const AdInfo&) {
    Log::Info("App Open Ad was closed.");
    // Must be cleared before LoadAppOpenAd, which returns at once while an ad counts as showing;
    // in the other order no further ad would be requested.
    isShowingAppOpenAd = false;
    OnAdsInitializationCompleteEvent.InvokeEvent();
    LoadAppOpenAd();
}

void AdManager::ContinueToAnalyticsInit(const AdError&) {
    HandleAdFailedToShow();
    if (appOpenAd) ShowAppOpenAd();
}

void AdManager::HandleAdFailedToShow() {
    // Comes first for the same reason as in HandleAdClosed: with isShowingAppOpenAd still set, the
    // load would be skipped.
    ResetAdState();
    LoadAppOpenAd();
}

void AdManager::ResetAdState() {
    isAppOpenAdLoaded = isShowingAppOpenAd = isAdClosing = false;
}

void AdManager::DestroyAppOpenAd() {
    appOpenAd.reset();
}

void AdManager::OnAppStateChanged(bool foreground) {
    // Coming back to the foreground during an interstitial must not put an app-open ad on top of
    // it.
    if (isShowingAd) return;
    Log::Warning("******************** IsHowing Ad Is = *******************False");
    if (!foreground || isAdClosing) return;
    Log::Warning("******************** ISHowing Ad Is in stateCheck = *******************False");
    ShowAppOpenAd();
}

void AdManager::ShowBanner() {
    mediationAdController->ShowBanner();
    // AdCallingHelperClass::ToggleAd reads this flag. A show or hide that left it unchanged would
    // make the next toggle be dropped or repeated.
    isShowingBanner = true;
}

void AdManager::HideBanner() {
    mediationAdController->HideBanner();
    isShowingBanner = false;
}

void AdManager::LoadBanner() {
    mediationAdController->LoadBanner();
}

void AdManager::RefreshBanner() {
    mediationAdController->HideBanner();
    mediationAdController->DestroyBanner();
    mediationAdController->LoadBanner();
    // Goes through ShowBanner rather than the controller so that the flag is set too; a banner
    // that was hidden before the refresh is therefore showing after it.
    ShowBanner();
}

void AdManager::ShowMrecBanner() {
    mediationAdController->ShowMrec();
    isShowingMrecBanner = true;
}

void AdManager::HideMrecBanner() {
    mediationAdController->HideMrec();
    isShowingMrecBanner = false;
}

void AdManager::LoadMrecBanner() {
    mediationAdController->LoadMrec();
}

void AdManager::ShowInterstitial() {
    if (!isFirstInterstitialShown) {
        Log::Info("First interstitial ad being shown without cooldown.");
    } else {
        // Read again for each request, so a value that arrives late from the remote configuration
        // applies from the next interstitial on.
        interstitialCooldown = GetAdDisplayCoolDownTime();
        // With a cooldown of 60 and the last request at 100, a request at 159 is refused and one
        // at 160 goes through.
        if (float(Time::Now() - lastInterstitialTime) < interstitialCooldown) {
            return Log::Info("Interstitial ad not shown: waiting for cooldown.");
        }
        Log::Info("Interstitial ad shown after cooldown.");
    }
    mediationAdController->ShowInterstitial();
    isShowingAd = isFirstInterstitialShown = true;
    // The cooldown counts from the request, not from the moment the ad is closed.
    lastInterstitialTime = Time::Now();
}

void AdManager::LoadInterstitial() {
    mediationAdController->LoadInterstitial();
}

float AdManager::GetAdDisplayCoolDownTime() {
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance;
    if (!analytics || !analytics->isAnalyticsSdkInitialized) {
        Log::Warning(
            "Analytics has to be initialized first and to get the cooldown value from RemoteConfig. Using default.");
        return DefaultCooldown;
    }
    const std::string text = analytics->GetRemoteConfigAdInterval(RemoteConfigKeytype::InterstitialInterval);
    if (text.empty()) {
        Log::Warning("Interstitial interval is empty or null, using default value of 60 seconds.");
        return DefaultCooldown;
    }
    const std::string_view number = Trim(text);
    float seconds = NAN;
    // Starting from NAN covers the cases where from_chars leaves the value alone but still reaches
    // the end: blank text, or a number out of range. The pointer test rejects trailing text, so
    // "45s" gives the default while " 45 " gives 45, since from_chars wouldn't skip the leading
    // space itself.
    if (std::from_chars(number.begin(), number.end(), seconds).ptr != number.end() || std::isnan(seconds)) {
        Log::Warning("Failed to parse the cooldown value from RemoteConfig. Using default.");
        return DefaultCooldown;
    }
    Log::Info("Interstitial cooldown set to: {0} seconds", seconds);
    return seconds;
}

// The handlers leave the shared list with their video, so that one which is not watched to its end pays nobody later.
void AdManager::ShowRewardedVideoWithCallback() {
    // The exchange empties the shared list before ShowRewarded runs, so a handler added while this
    // video plays belongs to the next one. The callback owns the handlers it took.
    mediationAdController->ShowRewarded([this, reward = std::exchange(RewardCurrentItem, {})](bool earned) {
        if (earned) return reward.Raise();
        if (noadspanel) noadspanel->SetActive(true);
        Log::Info("Rewarded video could not be loaded.");
    });
}

void AdManager::ShowRewardedVideo() {
    // Leaves RewardCurrentItem alone: handlers waiting there stay for the next
    // ShowRewardedVideoWithCallback.
    mediationAdController->ShowRewardedAdNoCallback();
}

void AdManager::LoadRewardedVideo() {
    mediationAdController->LoadRewardedAd();
}

AdPosition AdManager::CalculateBannerPosMediation(BannerPosition vertical, BannerPosition horizontal) {
    // A pair that makes no placement, such as None with Left, falls back to CenterLeft instead of
    // throwing.
    return Placement(vertical, horizontal).value_or(AdPosition::CenterLeft);
}

AdPosition AdManager::CalculateMrecPosMediation(BannerPosition vertical, BannerPosition horizontal) {
    return CalculateBannerPosMediation(vertical, horizontal);
}

AdPosition AdManager::CalculateBannerPosDirect(BannerPosition vertical, BannerPosition horizontal) {
    // A vertical Center ignores the horizontal value: Center with Left is Centered here, but
    // CenterLeft in the mediation version.
    const auto position = vertical == BannerPosition::Center ? AdPosition::Centered : Placement(vertical, horizontal);
    if (!position) throw std::out_of_range("bannerPositionVertical");
    return *position;
}

}  // namespace kd
