#pragma once

#include "platform/online/OnlineServices.h"
#include "platform/scene/Component.h"

namespace kd {

/// Drives the analytics service for AnalyticsManager.
class AnalyticsSdkManager : public Component {
public:
    bool isRemoteConfigInitialized = false;
    float defaultInactivityThreshold = 15;

    void InitializeAnalyticsSdk(Reply<bool> callback);
    void InitializeRemoteConfig();
    /// Empty until the configuration has been fetched.
    std::string GetRemoteConfigValue(const std::string& key) const;
    void LogAnalyticsSdkEvent(const std::string& eventName, const EventParameters& parameters);
    void LogCrashlyticsEvent(const std::string& message, const EventParameters& parameters);

private:
    AnalyticsService& sdk_ = *Shared<OnlineServices>().analytics;
};

}  // namespace kd
