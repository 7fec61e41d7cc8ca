/*
 * Loads and shows ads straight from the direct ad network, with one entry of ads_ per slot. The
 * Kinds table gives each slot its format, unit id and log names, so the same methods serve every
 * slot. HandleInitCompleteAction starts the first requests; afterwards a full-screen ad is
 * requested again when it closes or when a show finds it not ready. Banner and rectangle are
 * lasting views that are shown and hidden instead. Notices from the network are logged and passed
 * on as the controller's own events.
 */
#include "services/spare/DirectAdController.h"

#include "platform/device/Device.h"
#include "platform/online/OnlineServices.h"
#include "services/AdManager.h"

namespace kd {
namespace {

constexpr int LowMemoryMb = 1500;
constexpr const char* TestInterstitialUnit = "test-interstitial";

/// A format, and what the log calls it.
struct Kind {
    // Both interstitial slots have the same format, so the slot and not the format identifies an
    // ad.
    AdFormat format;
    /// Null for the controller's own floor unit.
    std::string AdManager::*unit;
    const char* requested;
    const char* loaded;
    const char* name;
    const char* notReady = "";

    // Views stay in their slot and raise the loaded and failed events; full-screen ads are
    // replaced after use and only log those outcomes.
    bool IsView() const { return format == AdFormat::Banner || format == AdFormat::Mrec; }
};

/// By slot.
const Kind Kinds[] = {
    {AdFormat::Banner, &AdManager::BannerAdUnit, "Banner ad", "Banner ad", "Banner ad"},
    {AdFormat::Mrec, &AdManager::BannerAdUnit, "Banner ad", "RectBanner ad", "Banner ad"},
    {AdFormat::Interstitial, &AdManager::InterstitialAdUnit, "Interstitial ad", "Interstitial ad", "Interstitial ad",
     "Interstitial ad"},
    {AdFormat::Interstitial, nullptr, "InterstitialFloor ad", "Interstitial ad_floor", "Interstitial ad_floor",
     "Interstitial adFloor"},
    {AdFormat::Rewarded, &AdManager::RewardedAdUnit, "Rewarded ad", "Rewarded ad", "Rewarded ad", "Rewarded ad"},
};

DirectAdNetwork& Network() {
    return *Shared<OnlineServices>().directAds;
}

}  // namespace

void DirectAdController::OnStart() {
    if (!AdsCompability()) return;
    Log::SetEnabled(Logs);
    // Replaces the id of the floor slot alone; the other slots take theirs from AdManager.
    if (testAds) interstitialAdIDFloored = TestInterstitialUnit;
}

// The result passed in is not looked at, so the requests start whatever it says.
void DirectAdController::HandleInitCompleteAction(bool) {
    Log::Info("Initialization complete.");
    Run(InitializeFullScreenAds());
}

Routine DirectAdController::InitializeFullScreenAds() {
    co_await Seconds(1);
    RequestBannerAd();
    co_await EndOfFrame();
    RequestRectBannerAd();
    // Relies on the slot order: both views come before Interstitial, and everything from there on
    // is a full-screen ad. A new view slot must therefore go before it.
    for (int slot = Interstitial; slot < SlotCount; ++slot) {
        co_await EndOfFrame();
        Load(Slot(slot));
    }
    co_await Seconds(0.7f);
}

AdRequest DirectAdController::CreateAdRequest() {
    return {.keywords = {"sample"}};
}

void DirectAdController::RequestBannerAd() {
    CreateView(Banner, AdPosition::TopRight);
    isbannerVisible = true;
}

void DirectAdController::ShowDirectBanner() {
    Log::Info("Banner...........");
    if (!ads_[Banner]) return;
    isbannerVisible = true;
    ads_[Banner]->SetPosition(AdPosition::TopRight);
    ads_[Banner]->Show();
}

void DirectAdController::HideDirectBanner() {
    Log::Info("Banner...........");
    // The exchange clears the flag and tells whether it was set, so a second call does not hide
    // again. Without a view the flag is not touched.
    if (ads_[Banner] && std::exchange(isbannerVisible, false)) ads_[Banner]->Hide();
}

void DirectAdController::RequestRectBannerAd() {
    CreateView(Rectangle, AdPosition::BottomLeft);
    ads_[Rectangle]->Load();
    // Hidden right after its load is requested, so the rectangle stays off screen until
    // ShowDirectRect. The flag is cleared to match, otherwise that method would take it as already
    // visible.
    ads_[Rectangle]->Hide();
    isRectbannerVisible = false;
}

void DirectAdController::ShowDirectRect() {
    if (ads_[Rectangle] && !std::exchange(isRectbannerVisible, true)) ads_[Rectangle]->Show();
}

void DirectAdController::HideDirectRect() {
    if (ads_[Rectangle] && std::exchange(isRectbannerVisible, false)) ads_[Rectangle]->Hide();
}

void DirectAdController::ShowInterstitialAd() {
    Log::Info("SimnpleInter.....................");
    ShowOrReload(Interstitial);
}

void DirectAdController::ShowInterstitialAdFloor(bool) {
    Log::Info("FloorInter.....................");
    if (!IsReady(Floor)) Log::Info("NOT LOAD....");
    ShowOrReload(Floor);
}

void DirectAdController::ShowRewardedVideoAd() {
    // The panel tells the player there is no ad, while ShowOrReload below requests one for the
    // next try.
    if (!IsReady(Rewarded)) AdManager::Instance->noadspanel->SetActive(true);
    ShowOrReload(Rewarded);
}

void DirectAdController::ShowRewardedVideoAd(std::string reward_info) {
    RewardInfo = std::move(reward_info);
    ShowRewardedVideoAd();
}

void DirectAdController::GiveRewardedVideoComplete() {
    AdCounter = 1;
    Log::Info("User Earned Reward: Reward Info:[{}]", RewardInfo);
}

bool DirectAdController::IsInternetConnection() {
    try {
        return Shared<OnlineServices>().isReachable();
    } catch (const std::runtime_error& error) {
        Log::Info("{}failed", error.what());
        return false;
    }
}

bool DirectAdController::AdsCompability() {
    return Shared<Device>().memoryMb > LowMemoryMb;
}

const std::string& DirectAdController::UnitOf(Slot slot) const {
    // Kinds stores a pointer to a member of AdManager, resolved here at each request. A null one,
    // as in the floor slot, selects the controller's own id.
    return Kinds[slot].unit ? (*AdManager::Instance).*Kinds[slot].unit : interstitialAdIDFloored;
}

void DirectAdController::CreateView(Slot slot, AdPosition position) {
    Log::Info("baner............");
    Log::Info("Requesting {}.", Kinds[slot].requested);
    ads_[slot] = Network().CreateView(Kinds[slot].format, UnitOf(slot), position);
    AdNotices& notices = ads_[slot]->notices;
    notices.loaded.Subscribe(*this, [this, slot](const AdInfo&) {
        bannerloaded = true;
        ReportLoaded(slot);
    });
    notices.loadFailed.Subscribe(*this, [this, slot](const AdError& error) { ReportFailedLoad(slot, error); });
    Watch(slot);
}

void DirectAdController::Load(Slot slot) {
    Log::Info("Requesting {}.", Kinds[slot].requested);
    // The previous ad is given up before the request, so the slot is empty until HandleLoaded
    // fills it, and stays empty if the load fails.
    ads_[slot].reset();
    const auto answered = [this, slot](std::shared_ptr<DirectAd> ad, std::optional<AdError> error) {
        HandleLoaded(slot, std::move(ad), error);
    };
    Network().Load(Kinds[slot].format, UnitOf(slot), CreateAdRequest(), {*this, answered});
}

void DirectAdController::HandleLoaded(Slot slot, std::shared_ptr<DirectAd> ad, const std::optional<AdError>& error) {
    // A missing ad counts as a failure even without an error, which is why the error is passed on
    // as an optional.
    if (error || !ad) return ReportFailedLoad(slot, error);
    ads_[slot] = std::move(ad);
    // Notices belong to the single ad object, so each newly loaded ad has to be subscribed to
    // again.
    Watch(slot);
    ReportLoaded(slot);
}

void DirectAdController::ReportLoaded(Slot slot) {
    Log::Info("{} loaded.", Kinds[slot].loaded);
    if (Kinds[slot].IsView()) OnAdLoadedEvent.Raise();
}

void DirectAdController::ReportFailedLoad(Slot slot, const std::optional<AdError>& error) {
    Log::Info("{} failed to load{}", Kinds[slot].name, error ? " with error: " + error->message : ".");
    if (Kinds[slot].IsView()) OnAdFailedToLoadEvent.Raise();
}

void DirectAdController::Watch(Slot slot) {
    // Points into the static Kinds table, so the handlers can keep the bare pointer.
    const char* name = Kinds[slot].name;
    AdNotices& notices = ads_[slot]->notices;
    notices.displayed.Subscribe(*this, [this, name](const AdInfo&) {
        Log::Info("{} opening.", name);
        Log::Info("{} recorded an impression.", name);
        OnAdOpeningEvent.Raise();
    });
    notices.clicked.Subscribe(*this, [name](const AdInfo&) { Log::Info("{} recorded a click.", name); });
    notices.revenuePaid.Subscribe(
        *this, [name](const AdInfo& ad) { Log::Info("{} received a paid event. USD {}", name, ad.revenue); });
    notices.displayFailed.Subscribe(*this, [this, name](const AdError& error) {
        Log::Info("{} failed to show with error: {}", name, error.message);
        OnAdFailedToShowEvent.Raise();
    });
    notices.rewarded.Subscribe(*this, [this](const AdInfo& ad) {
        OnUserEarnedRewardEvent.Raise();
        GiveRewardedVideoComplete();
        Log::Info("Rewarded ad granted a reward: {}", ad.rewardAmount);
    });
    notices.hidden.Subscribe(*this, [this, slot, name](const AdInfo&) {
        Log::Info("{} closed.", name);
        // A full-screen ad is used up once closed, so the slot requests the next one; a view stays
        // in place.
        if (!Kinds[slot].IsView()) Load(slot);
        OnAdClosedEvent.Raise();
    });
}

// A call that finds nothing ready shows nothing later by itself: it requests an ad, and the caller
// has to ask again.
void DirectAdController::ShowOrReload(Slot slot) {
    if (IsReady(slot)) return ads_[slot]->Show();
    Log::Info("{} is not ready yet.", Kinds[slot].notReady);
    Load(slot);
}

}  // namespace kd
