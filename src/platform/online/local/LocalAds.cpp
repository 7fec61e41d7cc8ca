/*
 * Acts out an ad network and a mediator locally, with ads that load, show, pay and fail as the
 * backend's conditions say. Load results and impressions go through the backend's Answer, together
 * with the Life() of the asker. An ad is on screen while it holds its place in LocalScreens: one
 * for a banner, one for a rectangle and one shared by all full-screen formats. LocalAdNetwork
 * makes a new ad for each request it fills, whereas LocalMediation keeps one for each unit and
 * reports through the notices of its format.
 */
#include "platform/online/local/LocalAds.h"

#include "platform/core/Format.h"
#include "platform/device/Device.h"

namespace kd {
namespace {

constexpr const char* NetworkName = "Local test ads";

// In seconds. As with a real network, the first ad of a unit is at hand and the next takes a while, and so does a "no".
constexpr float FirstFill = 0.4f;
constexpr float Refill = 2;
constexpr float MediatedFill = 0.2f;
constexpr float NoFill = 2;

// Being offline comes first, whatever the supply is.
AdError LoadError(const LocalBackend& backend) {
    return backend.online ? AdError{AdErrorCode::NoFill, "No ad is available"}
                          : AdError{AdErrorCode::NetworkError, "Offline"};
}

}  // namespace

// The supply is held by reference, so a change to the condition counts from the next Load on; it
// must outlive the ad, as must the listeners.
LocalAd::LocalAd(AdFormat format, std::string unit, const Condition& supply, AdNotices* listeners)
    : info_{format, std::move(unit), NetworkName}, supply_(supply), listeners_(listeners ? *listeners : notices) {
    // The bool becomes an amount of 1 or 0, which is what GivesReward tests.
    info_.rewardAmount = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

LocalAd::~LocalAd() {
    // Otherwise a full-screen ad destroyed while showing would leave the app covered.
    LeaveScreen();
}

void LocalAd::Load() {
    // A full-screen ad that is ready is kept, while a view may load again to refresh itself.
    if (loading_ || (loaded_ && !IsView())) return;
    // With a stalled supply this stays false, so a later Load is not ignored.
    loading_ = supply_ != Condition::Stalled;
    const auto finish = [this](bool filled) {
        loading_ = false;
        loaded_ = filled;
        if (!filled) return listeners_.loadFailed.Raise(LoadError(backend_));
        if (IsView() && !hidden_) Show();
        // The listeners get a copy, which stays valid even if one of them destroys this ad.
        listeners_.loaded.Raise(AdInfo(info_));
    };
    backend_.Answer(Life(), supply_, finish, supply_ == Condition::Working ? MediatedFill : NoFill);
}

// A view that has not loaded yet only drops its hidden mark, and Load shows it when it is filled.
// One already in place returns early, so it does not count a second impression.
void LocalAd::Show() {
    if (!IsView()) return ShowFullScreen();
    hidden_ = false;
    if (!loaded_ || Place() == this) return;
    Place() = this;
    ReportImpression();
}

void LocalAd::ShowFullScreen() {
    std::optional<AdError> error;
    // The ad is used up before the other checks. If it is turned down because another is on
    // screen, it has to be loaded again, and a second Show reports NotReady.
    if (!std::exchange(loaded_, false)) {
        error = {AdErrorCode::NotReady, "The ad is not loaded"};
    } else if (Place()) {
        error = {AdErrorCode::AlreadyShowing, "Another ad is on screen"};
    } else if (backend_.adDisplay == Condition::Failing) {
        error = {AdErrorCode::DisplayFailed, "The ad could not be drawn"};
    }
    if (error) {
        return backend_.Answer(
            Life(), Condition::Working, [this, error](bool) { listeners_.displayFailed.Raise(*error); }, 0);
    }
    // A stalled display reports nothing at all, neither displayed nor displayFailed, and the ad is
    // spent.
    if (backend_.adDisplay == Condition::Stalled) return;

    Place() = this;
    shownAt_ = Time::DeviceNow();
    // As on a phone, the ad takes the screen from the app, which is paused until it closes.
    App::Cover(true);
    ReportImpression();
}

void LocalAd::ReportImpression() {
    // Taken at the time of the impression, so later changes to the backend's revenue affect later
    // impressions only.
    info_.revenue = backend_.adRevenue;
    const auto report = [this](bool) {
        listeners_.displayed.Raise(info_);
        listeners_.revenuePaid.Raise(info_);
    };
    backend_.Answer(Life(), Condition::Working, report, 0);
}

void LocalAd::Hide() {
    hidden_ = true;
    if (IsView()) LeaveScreen();
}

// With RewardSeconds at 3, an ad shown 1.2 seconds ago has 1.8 to go. From 3 seconds on the result
// is exactly 0, which Close compares with.
float LocalAd::SecondsUntilReward() const {
    return GivesReward() ? std::max(0.0f, RewardSeconds - float(Time::DeviceNow() - shownAt_)) : 0;
}

void LocalAd::Close() {
    if (Place() != this) return;
    // Worked out and copied before anything is raised, since a listener may destroy the ad; self
    // is tested before the ad is used again. The reward goes out either before hidden or, with
    // rewardAfterClose, after it through Answer.
    const bool earned = GivesReward() && SecondsUntilReward() == 0;
    const AdInfo info = info_;
    const Ref<LocalAd> self = this;
    LeaveScreen();
    const auto reward = [this, info](bool) { listeners_.rewarded.Raise(info); };
    if (earned && !backend_.rewardAfterClose) Guarded([&] { reward(true); });
    if (self) listeners_.hidden.Raise(info);
    if (earned && self && backend_.rewardAfterClose) backend_.Answer(Life(), Condition::Working, reward);
}

void LocalAd::LeaveScreen() {
    // A banner that another has replaced must not take the new one off the screen when it hides or
    // is destroyed.
    if (Place() != this) return;
    Place() = nullptr;
    if (!IsView()) App::Cover(false);
}

Ref<LocalAd>& LocalAd::Place() const {
    if (!IsView()) return screens_.fullScreenAd;
    return info_.format == AdFormat::Banner ? screens_.banner : screens_.mrec;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit, const AdRequest&, Loaded reply) {
    // Numbers the requests of each unit. If a second Load makes the count 2 before the first is
    // answered, the first finds 1 against 2 and never replies.
    const int request = ++requests_[unit];
    const auto finish = [this, format, unit, reply, request](bool filled) {
        if (request != requests_[unit]) return;
        if (!filled) return reply(nullptr, LoadError(backend_));
        const auto ad = std::make_shared<LocalAd>(format, unit, backend_.directAds);
        ad->MarkLoaded();
        reply(ad, std::nullopt);
    };
    backend_.Answer(Life(), backend_.directAds, finish, request == 1 ? FirstFill : Refill);
}

std::shared_ptr<DirectAd> LocalAdNetwork::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
    const auto view = std::make_shared<LocalAd>(format, unit, backend_.directAds);
    view->SetPosition(position);
    return view;
}

void LocalMediation::Initialize() {
    // Repeated calls are ignored only while an answer is pending, so a failed start can be tried
    // again.
    if (std::exchange(starting_, true)) return;
    backend_.Answer(Life(), backend_.mediationStart, [this](bool) {
        starting_ = false;
        started_ = backend_.mediationStart == Condition::Working;
        if (started_) initialized.Raise();
    });
}

// Phones are long and narrow; tablets are nearer to square.
bool LocalMediation::IsTablet() const {
    const Vec2 screen = Shared<Device>().screenSize;
    // Expects a landscape size: 1024 by 768 gives 1.33, a tablet, and 1920 by 1080 gives 1.78, a
    // phone.
    return screen.x / screen.y < 1.7f;
}

void LocalMediation::ShowTestScreen() {
    LocalScreens::Sheet sheet{"mediation", {{"Network", NetworkName}}};
    for (const auto& [unit, ad] : ads_) sheet.rows.emplace_back(unit, ad->CanShow() ? "ready" : "not ready");
    sheet.rows.insert(sheet.rows.end(), extraParameters_.begin(), extraParameters_.end());
    screens_.sheet = sheet;
}

// The format counts only when the unit is first named. A new ad starts hidden so that a view does
// not appear on loading; full-screen ads ignore that mark.
LocalAd& LocalMediation::AdOf(AdFormat format, const std::string& unit) {
    auto& ad = ads_[unit];
    if (!ad) {
        ad = std::make_unique<LocalAd>(format, unit, backend_.mediationAds, &Notices(format));
        ad->Hide();
    }
    return *ad;
}

void LocalMediation::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
    AdOf(format, unit).SetPosition(position);
    Load(format, unit);
}

void LocalMediation::SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    extraParameters_[unit + " " + key] = value;
}

void LocalMediation::Hide(const std::string& unit) {
    if (const auto ad = ads_.find(unit); ad != ads_.end()) ad->second->Hide();
}

void LocalMediation::Load(AdFormat format, const std::string& unit) {
    // Before a successful start this does nothing and reports no failure, so a view created that
    // early has to be loaded again.
    if (started_) AdOf(format, unit).Load();
}

bool LocalMediation::IsReady(const std::string& unit) const {
    const auto ad = ads_.find(unit);
    return ad != ads_.end() && ad->second->CanShow();
}

void LocalMediation::Show(AdFormat format, const std::string& unit) {
    // A full-screen unit that was never loaded is created here and reports NotReady.
    AdOf(format, unit).Show();
}

}  // namespace kd
