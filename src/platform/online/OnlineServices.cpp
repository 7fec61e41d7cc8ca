/*
 * Fills every slot with a local service, so none is null from the start. The two analytics
 * services differ only in the name they are given, and reachability reads the backend's online
 * flag anew at each call.
 */
#include "platform/online/OnlineServices.h"

#include "platform/online/local/LocalAds.h"
#include "platform/online/local/LocalAnalytics.h"
#include "platform/online/local/LocalPlayerServices.h"

namespace kd {

OnlineServices::OnlineServices()
    : directAds(std::make_unique<LocalAdNetwork>()),
      mediation(std::make_unique<LocalMediation>()),
      analytics(std::make_unique<LocalAnalytics>("Analytics")),
      builtInAnalytics(std::make_unique<LocalAnalytics>("BuiltIn")),
      attribution(std::make_unique<LocalAttribution>()),
      gameServices(std::make_unique<LocalGameServices>()),
      consent(std::make_unique<LocalConsent>()),
      isReachable([] { return Shared<LocalBackend>().online; }) {}

}  // namespace kd
