#pragma once

#include "platform/online/local/LocalBackend.h"
#include "platform/online/local/LocalScreens.h"

namespace kd {

/// A test ad of any format.
class LocalAd final : public DirectAd, public Tracked {
public:
    static constexpr float RewardSeconds = 3;

    /// It reports to `listeners` if given, else through its own notices.
    LocalAd(AdFormat format, std::string unit, const Condition& supply, AdNotices* listeners = nullptr);
    ~LocalAd() override;

    void Load() override;
    bool CanShow() const override { return loaded_; }
    void Show() override;
    void Hide() override;
    void SetPosition(AdPosition position) override { position_ = position; }
    /// For an ad that its network has fetched already.
    void MarkLoaded() { loaded_ = true; }

    // For the screen that draws it.
    AdFormat Format() const { return info_.format; }
    AdPosition Position() const { return position_; }
    bool GivesReward() const { return info_.rewardAmount > 0; }
    float SecondsUntilReward() const;
    /// The reward is paid only if the ad was watched to its end.
    void Close();

private:
    bool IsView() const { return info_.format == AdFormat::Banner || info_.format == AdFormat::Mrec; }
    Ref<LocalAd>& Place() const;
    void ShowFullScreen();
    void ReportImpression();
    void LeaveScreen();

    LocalBackend& backend_ = Shared<LocalBackend>();
    LocalScreens& screens_ = Shared<LocalScreens>();
    AdInfo info_;
    const Condition& supply_;
    AdNotices& listeners_;
    AdPosition position_ = AdPosition::Centered;
    bool loading_ = false, loaded_ = false, hidden_ = false;
    double shownAt_ = 0;
};

class LocalAdNetwork final : public DirectAdNetwork, public Tracked {
public:
    void Load(AdFormat format, const std::string& unit, const AdRequest& request, Loaded reply) override;
    std::shared_ptr<DirectAd> CreateView(AdFormat format, const std::string& unit, AdPosition position) override;

private:
    LocalBackend& backend_ = Shared<LocalBackend>();
    /// How often each unit was asked for. Only the latest request is answered.
    std::map<std::string, int> requests_;
};

class LocalMediation final : public AdMediation, public Tracked {
public:
    void Initialize() override;
    bool IsTablet() const override;
    void ShowTestScreen() override;

    void CreateView(AdFormat format, const std::string& unit, AdPosition position) override;
    void DestroyView(const std::string& unit) override { ads_.erase(unit); }
    void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void Hide(const std::string& unit) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

private:
    LocalAd& AdOf(AdFormat format, const std::string& unit);

    LocalBackend& backend_ = Shared<LocalBackend>();
    LocalScreens& screens_ = Shared<LocalScreens>();
    std::map<std::string, std::unique_ptr<LocalAd>> ads_;
    std::map<std::string, std::string> extraParameters_;
    bool starting_ = false, started_ = false;
};

}  // namespace kd
