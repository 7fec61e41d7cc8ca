#pragma once

#include "foundation/Channels.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"

namespace kd {

/// Asks the promo server for its list once start-up is over, and hands it to the UTM_Handler beside it.
class UTM_Class : public Component {
public:
    /// The base address. Empty turns the client off.
    std::string server;
    /// Which of the configured tokens is sent.
    int userAccount = 0;
    OnPluginsLoaded& OnPluginsLoadedEvent = Shared<OnPluginsLoaded>();
    bool debugLog = false;
    bool sendAnalytics = true;

private:
    void OnEnable() override;
    void OnDisable() override { refrence_FetchingUTMDataFromServer.Stop(); }

    void HandleOnPluginsLoadedEvent();
    Routine StartFetching();
    Routine FetchingUTMDataFromServer(float retryDelay);
    HttpRequest ListRequest() const;
    void HandleAnswer(const std::string& body);

    Task refrence_FetchingUTMDataFromServer;
};

}  // namespace kd
