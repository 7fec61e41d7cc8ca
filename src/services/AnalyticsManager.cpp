/*
 * Starts the analytics and attribution services and sends named events to both. Each service has
 * its own ready flag, and SendIfReady checks it before an event goes out, so one service can work
 * while the other is down. The analytics side answers through a callback, whereas attribution is
 * started directly and its failure is caught. AdManager depends on this code twice:
 * AnalyticsLoaded triggers its app-open ad, and the remote configuration gives its interstitial
 * cooldown.
 */
#include "services/AnalyticsManager.h"

#include "foundation/Singleton.h"
#include "services/AnalyticsSdkManager.h"

namespace kd {
namespace {

AnalyticsService& Analytics() {
    return *Shared<OnlineServices>().analytics;
}
AttributionService& Attribution() {
    return *Shared<OnlineServices>().attribution;
}

std::string_view CupCode(CategoryClass cup) {
    switch (cup) {
        case CategoryClass::Rookie: return "RK";
        case CategoryClass::Amateur: return "AM";
        case CategoryClass::State: return "ST";
        case CategoryClass::National: return "NAT";
        case CategoryClass::World: return "WD";
        default: return "UNKNOWN";
    }
}

// The send function runs before this returns or not at all, which is why callers may pass lambdas
// that capture their arguments by reference.
void SendIfReady(bool ready, const std::string& service, const std::string& eventName,
                 const std::function<void()>& send) {
    if (!ready) return Log::Warning("{} not initialized Yet. Event '{}' skipped.", service, eventName);
    send();
    Log::Info("Event logged to {}: {}", service, eventName);
}

}  // namespace

// Cup codes are used in campaign mode only. Finishing level 7 of a knockout gives "KOUT_LCOM_7".
std::string LevelEventName(const GameplayData& race, bool isLevelStart) {
    const std::string_view phase = isLevelStart ? "LST" : "LCOM";
    const int level = race.CurrentLevel;
    switch (race.gameMode) {
        case GameModes::CAMPAIGN:
            return fmt::format("CAM_{0}_{1}_{2}", CupCode(race.CurrentAnalyticsTrophieCup), phase, level);
        case GameModes::KNOCKOUT: return fmt::format("KOUT_{0}_{1}", phase, level);
        case GameModes::CHAMPIONSHIP: return fmt::format("CSHP_{0}_{1}", phase, level);
        case GameModes::ELIMINATION: return fmt::format("ELM_{0}_{1}", phase, level);
        case GameModes::SEASONPASS: return fmt::format("SPASS_{0}_{1}", phase, level);
        // The empty name is a signal: LogCustomGameModeAndLevel sends nothing when it gets one.
        default: return "";
    }
}

void AnalyticsManager::OnCreate() {
    // Only the instance that is kept starts the services; a duplicate would start them a second
    // time.
    if (KeepFirst(Instance, *this)) InitializeAnalytics();
}

void AnalyticsManager::InitializeAnalytics() {
    Log::Info("Ad system initialized. Starting Analytics setup.");
    // Until this answer comes the flag stays false, and analytics events, crash logs and remote
    // values are all turned away.
    const auto answered = [this](bool success) {
        isAnalyticsSdkInitialized = success;
        if (!success) return Log::Error("{} initialization failed", Analytics().Name());
        Log::Info("{} initialized successfully", Analytics().Name());
    };
    analyticsSdkManager->InitializeAnalyticsSdk({*this, answered});
    InitializeAttribution();
    // Raised whatever the outcome of the two starts, so that subscribers such as AdManager aren't
    // held up by a service that fails. A handler that needs analytics has to check
    // isAnalyticsSdkInitialized itself.
    AnalyticsLoaded.Raise();
}

void AnalyticsManager::InitializeAttribution() {
    AttributionService& attribution = Attribution();
    Log::Info("Initializing {}", attribution.Name());
    try {
        attribution.Start();
        Log::Info("{} initialized successfully", attribution.Name());
        isAttributionInitialized = true;
    } catch (const std::runtime_error& error) {
        isAttributionInitialized = false;
        Log::Error("{} initialization failed: {}", attribution.Name(), error.what());
    }
    // The message appears only if analytics has answered by now; a later answer doesn't bring it
    // back.
    if (attribution.IsStarted() && isAnalyticsSdkInitialized) Log::Info("Both analytics services are initialized");
}

void AnalyticsManager::LogCustomEventToAll(const std::string& eventName) {
    if (!Instance) return;
    Instance->LogAnalyticsSdkEvent(eventName);
    Instance->LogAttributionEvent(eventName);
}

void AnalyticsManager::LogCustomGameModeAndLevel(bool isLevelStart) {
    if (!Instance) return;
    // Mode, cup and level are read at the moment of the call, so call this before gameplayData
    // moves on to the next level.
    const std::string name = LevelEventName(Instance->gameplayData, isLevelStart);
    if (!name.empty()) LogCustomEventToAll(name);
}

void AnalyticsManager::LogAnalyticsSdkEvent(const std::string& eventName, const EventParameters& parameters) {
    SendIfReady(isAnalyticsSdkInitialized, Analytics().Name(), eventName,
                [&] { analyticsSdkManager->LogAnalyticsSdkEvent(eventName, parameters); });
}

void AnalyticsManager::LogAttributionEvent(const std::string& eventName, const EventParameters&) {
    SendIfReady(isAttributionInitialized, Attribution().Name(), eventName, [&] { Attribution().LogEvent(eventName); });
}

void AnalyticsManager::LogCrashlytics(const std::string& message, const EventParameters& parameters) {
    // Crash logs go through the analytics SDK and so share its ready flag, not one of their own.
    if (!isAnalyticsSdkInitialized)
        return Log::Warning("{} not initialized Yet. Crash report log skipped.", Analytics().Name());
    analyticsSdkManager->LogCrashlyticsEvent(message, parameters);
}

void AnalyticsManager::LogAttributionAdRevenueEvent(const AdRevenue& data) {
    Attribution().LogAdRevenue(data);
    Log::Error("ad_revenue {}", data.amount);
}

std::string AnalyticsManager::GetRemoteConfigAdInterval(RemoteConfigKeytype remoteKey) {
    if (!isAnalyticsSdkInitialized) {
        Log::Warning("{} not initialized Yet. Remote configuration skipped.", Analytics().Name());
        return "";
    }
    // Any other key gives an empty string, the same answer as when analytics isn't ready.
    // GetAdDisplayCoolDownTime turns both into its default.
    if (remoteKey != RemoteConfigKeytype::InterstitialInterval) return "";
    std::string value = analyticsSdkManager->GetRemoteConfigValue("interstitial_ad_interval");
    // The value can be empty although analytics is ready, because the remote configuration is
    // fetched separately and may not have arrived. The text "60" then stands in, and AdManager
    // parses it like a fetched value.
    if (!value.empty()) return value;
    Log::Warning("Interstitial interval is empty or null, using default value of 60 seconds.");
    return "60";
}

}  // namespace kd
