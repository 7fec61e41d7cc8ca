/*
 * Brings up the analytics SDK in steps: check its dependencies, switch collection on, then fetch
 * the remote configuration. AnalyticsManager learns the result through the callback and afterwards
 * sends its events, crash logs and configuration lookups through here.
 */
#include "services/AnalyticsSdkManager.h"

namespace kd {

void AnalyticsSdkManager::InitializeAnalyticsSdk(Reply<bool> callback) {
    const auto checked = [this, callback](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve the dependencies of {}: {}", sdk_.Name(), status);
            return callback(false);
        }
        sdk_.SetCollectionEnabled(true);
        Log::Info("{} initialized", sdk_.Name());
        InitializeRemoteConfig();
        // Reports success without waiting for the fetch, so analytics can be ready while
        // GetRemoteConfigValue still returns an empty string.
        callback(true);
    };
    sdk_.CheckDependencies({*this, checked});
}

void AnalyticsSdkManager::InitializeRemoteConfig() {
    // Stops a repeated fetch only after one has succeeded.
    if (isRemoteConfigInitialized) return;
    const auto fetched = [this](bool activated) {
        if (!activated) return Log::Error("Failed to fetch the remote configuration");
        Log::Info("Remote configuration fetched and activated");
        // Set on success only: after a failed fetch, lookups stay empty and another call to
        // InitializeRemoteConfig can try again.
        isRemoteConfigInitialized = true;
    };
    sdk_.FetchAndActivate({*this, fetched});
}

std::string AnalyticsSdkManager::GetRemoteConfigValue(const std::string& key) const {
    if (!isRemoteConfigInitialized) {
        Log::Warning("The remote configuration is not initialized yet");
        return "";
    }
    std::string value = sdk_.RemoteValue(key);
    Log::Info("Remote Config value for {}: {}", key, value);
    return value;
}

void AnalyticsSdkManager::LogAnalyticsSdkEvent(const std::string& eventName, const EventParameters& parameters) {
    sdk_.LogEvent(eventName, AsText(parameters));
    for (const auto level : {Log::Level::Info, Log::Level::Error})
        Log::Write(level, sdk_.Name() + " event logged: " + eventName);
}

// The message is logged first, then each parameter is attached as a crash key of its own, in text
// form.
void AnalyticsSdkManager::LogCrashlyticsEvent(const std::string& message, const EventParameters& parameters) {
    sdk_.LogCrashMessage(message);
    for (const EventParameter& parameter : parameters) sdk_.SetCrashKey(parameter.name, parameter.Text());
    Log::Info("Crash report log: {}", message);
}

}  // namespace kd
