#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/AdServices.h"

namespace kd {

class LocalAd;

/// What the local services have on screen. The game's content draws it and reports the taps.
/// Reached as Shared<LocalScreens>().
struct LocalScreens {
    Ref<LocalAd> banner, mrec, fullScreenAd;

    /// A page of figures that is closed by resetting it: a leaderboard, or the mediator's test screen.
    struct Sheet {
        std::string id;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    std::optional<Sheet> sheet;

    enum class ConsentChoice { Dismissed, Declined, Accepted };
    /// Set while the consent form is up.
    std::function<void(ConsentChoice)> answerConsent;
};

}  // namespace kd
