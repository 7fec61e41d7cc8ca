#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// Opens the menu as soon as the first app-open ad has loaded, rather than wait for the other plug-ins.
class InitializationHandler : public Component {
public:
    OnAdsInitializationComplete& OnAdsInitializationCompleteEvent = Shared<OnAdsInitializationComplete>();

private:
    void OnEnable() override;
};

}  // namespace kd
