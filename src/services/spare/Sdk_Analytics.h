#pragma once

#include "foundation/Channels.h"
#include "platform/online/AnalyticsServices.h"
#include "services/spare/GameAnalytics.h"

namespace kd {

/// The back-end that talks to the analytics service. It starts over whenever the ads report that they are up.
class Sdk_Analytics : public GameAnalytics {
public:
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool analyticsSdkInitialized = false;
    OnPluginsLoaded& OnPluginsLoadedEvent = Shared<OnPluginsLoaded>();
    OnAdsInitializationComplete& OnAdsInitializationCompleteEvent = Shared<OnAdsInitializationComplete>();

    Routine StartAnalyticsSdk();
    void InitializeSdk() override;
    void SetVersion(const std::string& appVersion) override { version = appVersion; }
    static void ResetAnalyticsData();

    // These send nothing until the service is up.
    void LogInEvent();
    void SendCustomEvent(const std::string& text) override;
    void SendCustomEvent(const std::string& text, int levelNumber) override;
    void SendCustomEvent(const std::string& text, Index index, int levelNumber) override;
    void ProgressionEvent(LevelProgression eventName, Index cupMode, int levelNumber) override;
    /// The level-up event itself is sent whether the service is up or not.
    void AnalyticsLevelUp(int number) override;

private:
    void OnEnable() override;

    void CheckDependencies();
    void HandleDependencies(DependencyStatus status);
    void Send(const std::string& name, const EventParameters& parameters = {}) const;
};

}  // namespace kd
