#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/online/Reply.h"

namespace kd {

KD_ENUM(SignInStatus, Success, InternalError, Canceled);

/// The player's account and the leaderboards.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual void Authenticate(Reply<SignInStatus> reply) = 0;
    /// Answers with a secret code for the game's own server.
    virtual void RequestServerAccess(bool forceRefresh, Reply<std::string> reply) = 0;
    virtual std::string DisplayName() const = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score, Reply<bool> reply) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
};

KD_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// What went wrong, if anything did.
using ConsentError = std::optional<std::string>;

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// Treats the test devices as being in the European Economic Area.
    bool debugAsEea = false;
    std::vector<std::string> testDevices;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    /// Answers when the form is dismissed.
    virtual void Show(Reply<ConsentError> reply) = 0;
};

/// Knows whether the player must be asked for consent to the use of their data, and asks.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest& request, Reply<ConsentError> reply) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Reply<std::shared_ptr<ConsentForm>, ConsentError> reply) = 0;
};

}  // namespace kd
