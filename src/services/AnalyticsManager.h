#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/online/AnalyticsServices.h"
#include "platform/scene/Component.h"

namespace kd {

class AnalyticsSdkManager;

KD_ENUM(RemoteConfigKeytype, None = 0, InterstitialInterval = 1);

/// The name of the event for the start or the verdict of the current level, such as "CAM_AM_LST_2".
/// Empty for a mode that has none.
std::string LevelEventName(const GameplayData& race, bool isLevelStart);

/// Sends the game's events to the analytics and attribution services, and reads the remote configuration.
/// An event for a service that is not ready is skipped, not queued.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;
    /// Raised once the services have been asked to start, before they answer.
    static inline Event<> AnalyticsLoaded;

    Ref<AnalyticsSdkManager> analyticsSdkManager;
    bool isAnalyticsSdkInitialized = false;
    bool isAttributionInitialized = false;
    GameplayData& gameplayData = Shared<GameplayData>();
    GameData& gameData = Shared<GameData>();

    // These two do nothing while there is no instance.
    static void LogCustomEventToAll(const std::string& eventName);
    static void LogCustomGameModeAndLevel(bool isLevelStart);

    void LogAnalyticsSdkEvent(const std::string& eventName, const EventParameters& parameters = {});
    /// The attribution service takes the name only.
    void LogAttributionEvent(const std::string& eventName, const EventParameters& parameters = {});
    void LogCrashlytics(const std::string& message, const EventParameters& parameters = {});
    void LogAttributionAdRevenueEvent(const AdRevenue& data);
    std::string GetRemoteConfigAdInterval(RemoteConfigKeytype remoteKey);

private:
    void OnCreate() override;
    void InitializeAnalytics();
    void InitializeAttribution();
};

}  // namespace kd
