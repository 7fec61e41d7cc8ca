/*
 * Runs each ad format through the mediation SDK: subscribe to its notices, load it or create its
 * view, show it on request. InitializeMediationSdk comes first; its answer starts SetUpFormats,
 * which connects banner, MRec, interstitial and rewarded ads one after another. The full-screen
 * formats share KeepLoaded for reloading, while banner and MRec are views with failure handlers of
 * their own. Unit ids and the screen flags live in AdManager::Instance, which must exist before a
 * unit id is read. A rewarded video's callback waits in pendingReward_ from the show until the
 * reward notice takes it out.
 */
#include "services/MediationAdController.h"

#include "platform/device/Device.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

constexpr float BannerRetryDelay = 1.5f;  // seconds
// Caps the shift in KeepLoaded, so the longest wait is 1 << 6 = 64 seconds however many loads fail
// in a row.
constexpr int LongestBackOff = 6;         // as a power of two, in seconds
constexpr const char* NotReady = "RewardedAd not ready calling load rewarded ad again";

std::string PlatformName() {
    return Shared<Config>().Get<std::string>("ads.platform");
}

// Builds a notice handler that logs a fixed line. The line is captured by value because the notice
// arrives long after the caller's string is gone.
auto Logging(std::string line) {
    return [line](const AdInfo&) { Log::Info("{}", line); };
}

}  // namespace

// The limit itself does not qualify: 1550 MB gives false, 1551 MB gives true.
bool MediationAdController::AdsCompability() {
    return Shared<Device>().memoryMb > 1550;
}

// The id is read from the manager at each call, so a changed id counts from the next load or show.
// There is no default case, which lets a compiler warn when a new format is not handled; AppOpen
// leaves the switch so that the function ends in a return.
std::string MediationAdController::UnitOf(AdFormat format) {
    const AdManager& ads = *AdManager::Instance;
    switch (format) {
        case AdFormat::Banner: return ads.BannerAdUnitId;
        case AdFormat::Mrec: return ads.MRecAdUnitId;
        case AdFormat::Interstitial: return ads.InterstitialAdUnitId;
        case AdFormat::Rewarded: return ads.RewardedAdUnitId;
        case AdFormat::RewardedInterstitial: return ads.RewardedInterstitialAdUnitId;
        case AdFormat::AppOpen: break;
    }
    return ads.AppOpenAdUnit;
}

void MediationAdController::LeaveFullScreen() {
    AdManager::Instance->isAdClosing = AdManager::Instance->isShowingAd = false;
}

// However often it is asked before the answer, the formats are set up once: twice would double every report.
void MediationAdController::InitializeMediationSdk() {
    // Dropping the earlier subscription first leaves one handler after repeated calls. Subscribing
    // comes before Initialize so that an early answer is not missed.
    sdk_.initialized.Unsubscribe(*this);
    sdk_.initialized.Subscribe(*this, [this] {
        // SetUpFormats waits for the end of a frame before its first step, so
        // isMediationInitialized is already true when the first format is set up.
        Run(SetUpFormats());
        AdManager::isMediationInitialized = true;
        Log::Error("The mediation SDK is initialized");
        if (AdManager::Instance->adTestMode) sdk_.ShowTestScreen();
    });
    sdk_.Initialize();
}

// Spreads the set-up over several frames instead of doing it all in one. Rewarded interstitials
// are not part of it; a caller that wants them uses InitializeRewardedInterstitialAds.
Routine MediationAdController::SetUpFormats() {
    co_await EndOfFrame();
    InitializeBannerAds();
    co_await EndOfFrame();
    InitializeMRecAds();
    co_await EndOfFrame();
    InitializeInterstitialAds();
    co_await EndOfFrame();
    InitializeRewardedAds();
}

void MediationAdController::InitializeBannerAds() {
    // When offline here, the format gets neither its subscriptions nor a view.
    if (!IsOnline()) return;
    AdNotices& notices = sdk_.Notices(AdFormat::Banner);
    notices.loaded.Subscribe(*this, [this](const AdInfo&) { isBannerLoaded = true; });
    notices.loadFailed.Subscribe(*this, &MediationAdController::HandleBannerFailed);
    notices.clicked.Subscribe(*this, Logging("Banner ad clicked"));
    notices.revenuePaid.Subscribe(*this, &MediationAdController::HandleRevenuePaid);
    CreateBanner();
}

// Used for the first banner and again after a failed load, so a replacement view gets the same
// parameters and position as the one it replaces.
void MediationAdController::CreateBanner() {
    const AdManager& ads = *AdManager::Instance;
    sdk_.SetExtraParameter(ads.BannerAdUnitId, "disable_auto_refresh", "true");
    sdk_.CreateView(AdFormat::Banner, ads.BannerAdUnitId,
                    AdManager::CalculateBannerPosMediation(ads.bannerPosVer, ads.bannerPosHor));
    sdk_.SetExtraParameter(ads.BannerAdUnitId, "adaptive_banner", sdk_.IsTablet() ? "false" : "true");
}

// Replaces the failed view instead of loading into it again. The new view is created at once if
// there is a connection, and LoadBanner follows 1.5 seconds later.
void MediationAdController::HandleBannerFailed(const AdError& error) {
    isBannerLoaded = false;
    DestroyBanner();
    if (IsOnline()) CreateBanner();
    Invoke(&MediationAdController::LoadBanner, BannerRetryDelay);
    Log::Info("Banner ad failed to load with error code: {} reload banner called", error.code);
}

void MediationAdController::InitializeMRecAds() {
    if (!IsOnline()) return;
    AdNotices& notices = sdk_.Notices(AdFormat::Mrec);
    notices.loaded.Subscribe(*this, [this](const AdInfo&) { isMrecBannerLoaded = true; });
    notices.loadFailed.Subscribe(*this, [this](const AdError& error) {
        isMrecBannerLoaded = false;
        // The MRec keeps its view and asks again at once, without the back-off of the full-screen
        // formats. LoadMrec does nothing when offline.
        LoadMrec();
        Log::Info("MRec ad failed to load with error code: {}", error.code);
    });
    notices.clicked.Subscribe(*this, Logging("MRec ad clicked"));
    notices.revenuePaid.Subscribe(*this, &MediationAdController::HandleRevenuePaid);
    const AdManager& ads = *AdManager::Instance;
    sdk_.CreateView(AdFormat::Mrec, ads.MRecAdUnitId,
                    AdManager::CalculateMrecPosMediation(ads.mrecBanerPosVer, ads.mrecBanerPosHor));
}

/// What the full-screen formats share: the next ad is loaded when one is used up, and after a failure with a back-off.
void MediationAdController::KeepLoaded(AdFormat format, std::string name, int& attempts, Loader load) {
    AdNotices& notices = sdk_.Notices(format);
    notices.loaded.Subscribe(*this, [&attempts](const AdInfo&) { attempts = 0; });
    notices.loadFailed.Subscribe(*this, [this, name, &attempts, load](const AdError& error) {
        Log::Info("{} failed to load with error code: {}", name, error.code);
        // The count is raised before it is used: the first failure waits 1 << 1 = 2 seconds, the
        // second 4, the third 8, and from the sixth on 64. A successful load sets it back to 0, so
        // the next failure waits 2 seconds again.
        Invoke(load, float(1 << std::min(LongestBackOff, ++attempts)));
    });
    notices.displayFailed.Subscribe(*this, [this, name, load](const AdError& error) {
        Log::Info("{} failed to display with error code: {}", name, error.code);
        (this->*load)();
    });
    notices.hidden.Subscribe(*this, [this, name, load](const AdInfo&) {
        Log::Info("{} dismissed", name);
        (this->*load)();
    });
    notices.revenuePaid.Subscribe(*this, &MediationAdController::HandleRevenuePaid);
}

void MediationAdController::InitializeInterstitialAds() {
    Log::Error("Inside interstitial function");
    if (!IsOnline()) return;
    Log::Error("Inside interstitial after net check");
    AdNotices& notices = sdk_.Notices(AdFormat::Interstitial);
    notices.loaded.Subscribe(*this,
                             [](const AdInfo&) { AnalyticsManager::LogCustomEventToAll("Interstitial_Loaded"); });
    notices.loadFailed.Subscribe(*this,
                                 [](const AdError&) { AnalyticsManager::LogCustomEventToAll("Interstitial_Failed"); });
    // Raised while the ad is on screen and cleared by LeaveFullScreen, whether the ad is closed or
    // fails to display.
    notices.displayed.Subscribe(*this, [](const AdInfo&) { AdManager::Instance->isAdClosing = true; });
    notices.displayFailed.Subscribe(*this, [](const AdError&) { LeaveFullScreen(); });
    notices.hidden.Subscribe(*this, [](const AdInfo&) {
        AnalyticsManager::LogCustomEventToAll("Interstitial_Closed");
        LeaveFullScreen();
    });
    // Adds the reload handlers beside the ones above, and comes before the first load so that its
    // outcome is already watched.
    KeepLoaded(AdFormat::Interstitial, "Interstitial", interstitialRetryAttempt,
               &MediationAdController::LoadInterstitial);
    LoadInterstitial();
    Log::Error("Inside interstitial all done");
}

void MediationAdController::InitializeRewardedAds() {
    Log::Error("initreward");
    if (!IsOnline()) return Log::Error("RewardedInternetissue");
    Log::Error("RewardedInit..........");
    // The reward that is due stays due when the video closes, since a network may report it after that.
    const auto videoEnded = [](const auto&) { LeaveFullScreen(); };
    AdNotices& notices = sdk_.Notices(AdFormat::Rewarded);
    // A failed load clears isAdClosing alone. isShowingAd is left as it is, unlike in videoEnded,
    // which resets both.
    notices.loadFailed.Subscribe(*this, [](const AdError&) { AdManager::Instance->isAdClosing = false; });
    // One handler serves both this notice and the hidden one below; its parameter is generic
    // because one passes an AdError and the other an AdInfo.
    notices.displayFailed.Subscribe(*this, videoEnded);
    notices.displayed.Subscribe(*this, [](const AdInfo&) {
        AdManager::Instance->isAdClosing = true;
        Log::Info("Rewarded ad displayed");
    });
    notices.clicked.Subscribe(*this, Logging("Rewarded ad clicked"));
    notices.hidden.Subscribe(*this, videoEnded);
    notices.rewarded.Subscribe(*this, &MediationAdController::HandleRewardReceived);
    KeepLoaded(AdFormat::Rewarded, "Rewarded ad", rewardedRetryAttempt, &MediationAdController::LoadRewardedAd);
    LoadRewardedAd();
}

// Does not check the connection, and leaves the manager's isAdClosing and isShowingAd untouched.
void MediationAdController::InitializeRewardedInterstitialAds() {
    AdNotices& notices = sdk_.Notices(AdFormat::RewardedInterstitial);
    notices.loaded.Subscribe(*this, Logging("Rewarded interstitial ad loaded"));
    notices.displayed.Subscribe(*this, Logging("Rewarded interstitial ad displayed"));
    notices.clicked.Subscribe(*this, Logging("Rewarded interstitial ad clicked"));
    notices.rewarded.Subscribe(*this, Logging("Rewarded interstitial ad received reward"));
    KeepLoaded(AdFormat::RewardedInterstitial, "Rewarded interstitial ad", rewardedInterstitialRetryAttempt,
               &MediationAdController::LoadRewardedInterstitialAd);
    LoadRewardedInterstitialAd();
}

void MediationAdController::ShowBanner() {
    if (IsOnline()) sdk_.Show(AdFormat::Banner, UnitOf(AdFormat::Banner));
}

void MediationAdController::HideBanner() {
    if (IsOnline()) sdk_.Hide(UnitOf(AdFormat::Banner));
}

void MediationAdController::DestroyBanner() {
    sdk_.DestroyView(UnitOf(AdFormat::Banner));
}

void MediationAdController::LoadBanner() {
    sdk_.Load(AdFormat::Banner, UnitOf(AdFormat::Banner));
}

void MediationAdController::ShowMrec() {
    if (IsOnline()) sdk_.Show(AdFormat::Mrec, UnitOf(AdFormat::Mrec));
}

void MediationAdController::LoadMrec() {
    if (IsOnline()) sdk_.Load(AdFormat::Mrec, UnitOf(AdFormat::Mrec));
}

void MediationAdController::HideMrec() {
    if (IsOnline()) sdk_.Hide(UnitOf(AdFormat::Mrec));
}

// The flag follows the toggles alone: ShowBanner, HideBanner and their MRec counterparts do not
// change it. It starts as false, so the first toggle shows the view and the second hides it.
void MediationAdController::ToggleView(AdFormat format, bool& showing) {
    showing = !showing;
    if (showing) {
        sdk_.Show(format, UnitOf(format));
    } else {
        sdk_.Hide(UnitOf(format));
    }
}

void MediationAdController::LoadInterstitial() {
    if (IsOnline()) sdk_.Load(AdFormat::Interstitial, UnitOf(AdFormat::Interstitial));
}

// Does nothing when offline or when no ad is ready, and requests no load in that case; loading is
// left to KeepLoaded. The event is logged when the show is requested, not when the ad is reported
// as displayed.
void MediationAdController::ShowInterstitial() {
    const std::string unit = UnitOf(AdFormat::Interstitial);
    if (!IsOnline() || !sdk_.IsReady(unit)) return;
    sdk_.Show(AdFormat::Interstitial, unit);
    AnalyticsManager::LogCustomEventToAll("Interstitial_Shown");
}

void MediationAdController::LoadRewardedAd() {
    Log::Error("InsideLoadRewardad");
    sdk_.Load(AdFormat::Rewarded, UnitOf(AdFormat::Rewarded));
}

void MediationAdController::ShowRewardedAdNoCallback() {
    if (!IsOnline()) return;
    const std::string unit = UnitOf(AdFormat::Rewarded);
    if (sdk_.IsReady(unit)) {
        // A reward that an earlier video never earned is not this one's to pay.
        pendingReward_ = nullptr;
        return sdk_.Show(AdFormat::Rewarded, unit);
    }
    LoadRewardedAd();
    Log::Warning("{}", NotReady);
}

void MediationAdController::ShowRewarded(std::function<void(bool)> callback) {
    if (!IsOnline()) return;
    const std::string unit = UnitOf(AdFormat::Rewarded);
    if (sdk_.IsReady(unit)) {
        // Stored before the show, so that the callback is in place whenever the reward notice
        // comes. It replaces one left by an earlier video.
        pendingReward_ = std::move(callback);
        sdk_.Show(AdFormat::Rewarded, unit);
        AdManager::Instance->isShowingAd = true;
        return;
    }
    LoadRewardedAd();
    // The new callback is answered directly and never stored, so one still waiting for an earlier
    // video's late reward stays in pendingReward_.
    if (callback) callback(false);
    Log::Warning("{}", NotReady);
}

void MediationAdController::HandleRewardReceived(const AdInfo& ad) {
    Log::Info("Rewarded ad received reward");
    GiveReward();
    // The callback is taken out of the field before it runs. A second notice therefore finds
    // nothing to pay, and a callback that starts another video can store a new one without having
    // it wiped afterwards.
    if (pendingReward_ && ad.unit == UnitOf(AdFormat::Rewarded)) std::exchange(pendingReward_, nullptr)(true);
}

void MediationAdController::GiveReward() {
    OnUserEarnedRewardEvent.Raise();
    Log::Info("User Earned Reward: Reward Info:[{}]", RewardInfo);
}

void MediationAdController::LoadRewardedInterstitialAd() {
    sdk_.Load(AdFormat::RewardedInterstitial, UnitOf(AdFormat::RewardedInterstitial));
}

void MediationAdController::ShowRewardedInterstitialAd() {
    const std::string unit = UnitOf(AdFormat::RewardedInterstitial);
    if (sdk_.IsReady(unit)) sdk_.Show(AdFormat::RewardedInterstitial, unit);
}

void MediationAdController::HandleRevenuePaid(const AdInfo& ad) {
    Log::Error("Revenue paid details are as...................... :: {0} {1} {2}{3}.", ad.revenue, ad.format,
               ad.network, ad.revenue);
    // Only a positive amount goes to attribution. The impression below is logged either way, so an
    // ad with revenue 0 still appears in analytics.
    if (ad.revenue > 0) {
        services_.attribution->LogAdRevenue({PlatformName(), "USD", ad.revenue});
    } else {
        Log::Error("Failed to parse valid revenue value from ad info or revenue is not greater than 0");
    }
    LogImpression(ad);
}

// Sends interstitial and rewarded impressions to analytics and merely logs the others.
// HandleRevenuePaid calls LogImpression too, so registering both for one format would report its
// impressions twice.
void MediationAdController::HandleFormatRevenuePaid(const AdInfo& ad) {
    switch (ad.format) {
        case AdFormat::Interstitial:
            Log::Info("Banner view paid {0} {1}.", ad.revenue, ad.format);
            return LogImpression(ad);
        case AdFormat::Rewarded: Log::Info("Rewarded ad revenue paid"); return LogImpression(ad);
        case AdFormat::Banner: return Log::Info("Banner ad revenue paid");
        case AdFormat::Mrec: return Log::Info("MRec ad revenue paid");
        case AdFormat::RewardedInterstitial: return Log::Info("Rewarded interstitial ad revenue paid");
        case AdFormat::AppOpen: return;
    }
}

void MediationAdController::LogImpression(const AdInfo& ad) {
    // The event is also built inside the try, so an exception from PlatformName or NameOf drops
    // the report in the same way as one from LogEvent.
    try {
        services_.analytics->LogEvent("ad_impression", {{"ad_platform", PlatformName()},
                                                        {"ad_source", ad.network},
                                                        {"ad_unit_name", ad.unit},
                                                        {"ad_format", NameOf(ad.format)},
                                                        {"value", ad.revenue},
                                                        {"currency", "USD"}});
    } catch (const std::exception&) {
        // A lost report is no reason to disturb the game.
    }
}

}  // namespace kd
