/*
 * Brings the analytics service up in steps and holds most events back until that has worked. Each
 * signal that the ads are up starts a routine that waits, checks the dependencies and, if they are
 * available, turns collection on and logs in. The steps share `analyticsSdkInitialized`: while it
 * is false, Send drops what it is given.
 */
#include "services/spare/Sdk_Analytics.h"

#include "platform/online/OnlineServices.h"

namespace kd {
namespace {

// Seconds.
constexpr float StartDelay = 2;
constexpr float SessionTimeout = 30 * 60;

AnalyticsService& Service() {
    return *Shared<OnlineServices>().analytics;
}

}  // namespace

void Sdk_Analytics::OnEnable() {
    Listen(OnAdsInitializationCompleteEvent.GameEvent, [this] { Run(StartAnalyticsSdk()); });
}

Routine Sdk_Analytics::StartAnalyticsSdk() {
    co_await Seconds(StartDelay);
    // The flag is read after the wait, so a change made during those two seconds still counts.
    if (ShowAnalytics) CheckDependencies();
}

void Sdk_Analytics::CheckDependencies() {
    try {
        Service().CheckDependencies({*this, &Sdk_Analytics::HandleDependencies});
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

void Sdk_Analytics::HandleDependencies(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the start-up here, without raising OnPluginsLoadedEvent.
    if (status == DependencyStatus::Available) return InitializeSdk();
    Log::Error("The dependencies of {} could not be resolved: {}", Service().Name(), status);
}

void Sdk_Analytics::InitializeSdk() {
    if (!ShowAnalytics) return;
    try {
        Service().SetCollectionEnabled(true);
        Service().SetSessionTimeout(SessionTimeout);
        // Has to come before LogInEvent, whose events Send would otherwise drop.
        analyticsSdkInitialized = true;
        LogInEvent();
    } catch (const std::runtime_error& error) {
        analyticsSdkInitialized = false;
        Log::Error("{}", error.what());
    }
    // Raised after a caught failure as well, so listeners cannot take it as proof that the service
    // is up.
    OnPluginsLoadedEvent.InvokeEvent();
}

void Sdk_Analytics::ResetAnalyticsData() {
    Service().ResetData();
}

void Sdk_Analytics::LogInEvent() {
    Send(AnalyticsService::LoginEvent);
    SendCustomEvent(version);
}

void Sdk_Analytics::SendCustomEvent(const std::string& text) {
    Send(text);
    Log::Info("customAnalytics:: {}", text);
}

void Sdk_Analytics::SendCustomEvent(const std::string& text, int levelNumber) {
    // "Race" with level 5 becomes the event "Race_5", with 5 as its level parameter as well.
    Send(fmt::format("{}_{}", text, levelNumber), {{AnalyticsService::LevelParameter, levelNumber}});
}

// The index is dropped, so the same text and level give the same event for every cup.
void Sdk_Analytics::SendCustomEvent(const std::string& text, Index, int levelNumber) {
    SendCustomEvent(text, levelNumber);
}

void Sdk_Analytics::ProgressionEvent(LevelProgression eventName, Index cupMode, int levelNumber) {
    Send(NameOf(eventName), {{NameOf(cupMode), std::to_string(levelNumber)}});
}

void Sdk_Analytics::AnalyticsLevelUp(int number) {
    // SendCustomEvent writes to the log even when Send drops the event; this test avoids that line
    // too.
    if (analyticsSdkInitialized) SendCustomEvent(fmt::format("Impression_{}", number));
    Service().LogEvent(AnalyticsService::LevelUpEvent, {{AnalyticsService::LevelParameter, number}});
}

void Sdk_Analytics::Send(const std::string& name, const EventParameters& parameters) const {
    if (analyticsSdkInitialized) Service().LogEvent(name, parameters);
}

}  // namespace kd
