#pragma once

#include "platform/online/AdServices.h"
#include "platform/online/AnalyticsServices.h"
#include "platform/online/PlayerServices.h"

namespace kd {

/// The outside services, reached as Shared<OnlineServices>(). Each answers on the main loop, a little later.
/// It starts out with the local ones; a port puts its own in their place before the first scene loads.
struct OnlineServices {
    OnlineServices();

    std::unique_ptr<DirectAdNetwork> directAds;
    std::unique_ptr<AdMediation> mediation;
    std::unique_ptr<AnalyticsService> analytics;
    /// The engine's own custom events.
    std::unique_ptr<AnalyticsService> builtInAnalytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<ConsentService> consent;

    /// Whether these services can be reached. The local ones need no network.
    std::function<bool()> isReachable;
};

}  // namespace kd
