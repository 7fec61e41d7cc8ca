#pragma once

#include "platform/online/PlayerServices.h"
#include "platform/online/local/LocalBackend.h"
#include "platform/online/local/LocalScreens.h"

namespace kd {

/// An account on this device. Each board keeps its best scores in the preferences.
class LocalGameServices final : public GameServices, public Tracked {
public:
    static constexpr std::size_t ScoresKept = 5;

    /// Empty, so that the player keeps the name that they chose.
    std::string accountName;

    void Activate() override { active_ = true; }
    void Authenticate(Reply<SignInStatus> reply) override;
    void RequestServerAccess(bool forceRefresh, Reply<std::string> reply) override;
    std::string DisplayName() const override { return accountName; }
    void ReportScore(const std::string& board, std::int64_t score, Reply<bool> reply) override;
    void ShowLeaderboard(const std::string& board) override;

private:
    LocalBackend& backend_ = Shared<LocalBackend>();
    bool active_ = false, signedIn_ = false;
};

/// Asks when the config's consent.required says so. Either answer settles it, and is remembered.
class LocalConsent final : public ConsentService, public Tracked {
public:
    LocalConsent();

    void Update(const ConsentRequest& request, Reply<ConsentError> reply) override;
    ConsentStatus Status() const override { return status_; }
    bool IsFormAvailable() const override {
        return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
    }
    void LoadForm(Reply<std::shared_ptr<ConsentForm>, ConsentError> reply) override;

private:
    class Form;
    void Remember(LocalScreens::ConsentChoice choice);

    LocalBackend& backend_ = Shared<LocalBackend>();
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace kd
