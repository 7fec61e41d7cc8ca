#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Enum.h"
#include "platform/online/Reply.h"

namespace kd {

KD_ENUM(AdFormat, Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial, AppOpen);
KD_ENUM(AdErrorCode, NoFill, NetworkError, NotReady, AlreadyShowing, DisplayFailed);
KD_ENUM(AdPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter,
        BottomRight);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::string network;
    double revenue = 0;  // US dollars
    int rewardAmount = 0;
};

/// What becomes of an ad, or of all the ads of one format. A full-screen ad is displayed, then hidden when it closes;
/// one that cannot be shown reports displayFailed instead. A rewarded ad watched to its end reports `rewarded` once,
/// and networks differ as to when: before `hidden`, or after it, once the close has been handled. A listener must
/// take either order.
struct AdNotices {
    Event<const AdInfo&> loaded, displayed, clicked, hidden, rewarded, revenuePaid;
    Event<const AdError&> loadFailed, displayFailed;
};

/// One ad of the direct network. Letting go of it destroys it.
class DirectAd {
public:
    virtual ~DirectAd() = default;

    AdNotices notices;

    virtual void Load() = 0;
    /// A full-screen ad can be shown once.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    // For a banner or a rectangle.
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
};

struct AdRequest {
    bool landscapeLeft = false;
    std::vector<std::string> keywords;
};

/// An ad network that is spoken to directly, ad by ad. The game has its app-open ads from it.
class DirectAdNetwork {
public:
    using Loaded = Reply<std::shared_ptr<DirectAd>, std::optional<AdError>>;

    virtual ~DirectAdNetwork() = default;

    /// Answers with a full-screen ad that is ready, or with an error.
    virtual void Load(AdFormat format, const std::string& unit, const AdRequest& request, Loaded reply) = 0;
    /// A banner or a rectangle, which appears once it has loaded unless it is hidden.
    virtual std::shared_ptr<DirectAd> CreateView(AdFormat format, const std::string& unit, AdPosition position) = 0;
};

/// A mediator that keeps one ad for each unit and reports by format.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    Event<> initialized;
    AdNotices& Notices(AdFormat format) { return notices_.at(int(format)); }

    virtual void Initialize() = 0;
    virtual bool IsTablet() const = 0;
    virtual void ShowTestScreen() = 0;

    // For a banner or a rectangle. Creating one also loads it, hidden.
    virtual void CreateView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void DestroyView(const std::string& unit) = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void Hide(const std::string& unit) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

private:
    std::array<AdNotices, int(AdFormat::AppOpen) + 1> notices_;
};

}  // namespace kd
