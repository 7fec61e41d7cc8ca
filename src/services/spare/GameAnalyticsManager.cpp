/*
 * Passes game events on to the three back-ends held by the component. Custom events and the game's
 * beginning go to all three, the level-up to two, and level progress to `sdkAnalytics` alone.
 * AnalyticsCall takes its event name from the shared gameplay data and sends it as a custom event.
 */
#include "services/spare/GameAnalyticsManager.h"

#include "foundation/Singleton.h"
#include "platform/device/Device.h"
#include "platform/online/OnlineServices.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

void LogForAttribution(const std::string& text) {
    Log::Info("{} {}", Shared<OnlineServices>().attribution->Name(), text);
}

}  // namespace

void GameAnalyticsManager::OnCreate() {
    // A component that KeepFirst turns down returns here, before it passes on the app version.
    if (!KeepFirst(instance, *this)) return;
    builtInAnalytics->SetVersion(Shared<Device>().appVersion);
    sdkAnalytics->SetVersion(Shared<Device>().appVersion);
}

void GameAnalyticsManager::OnStart() {
    // Low quality turns the flag off for these two back-ends; `gameServiceAnalytics` keeps its own
    // setting.
    sdkAnalytics->ShowAnalytics = builtInAnalytics->ShowAnalytics =
        gameplayData.qualitySetting.CurrentQuality != Quality::Low;
}

void GameAnalyticsManager::GameBegin() {
    for (GameAnalytics* backEnd : BackEnds()) backEnd->GameBegin();
}

void GameAnalyticsManager::AnalyticsLevelUp(int number) {
    builtInAnalytics->AnalyticsLevelUp(number);
    sdkAnalytics->AnalyticsLevelUp(number);
}

void GameAnalyticsManager::LevelStartEvent(Index cup, int level) {
    sdkAnalytics->ProgressionEvent(LevelProgression::Level_Start, cup, level);
}

void GameAnalyticsManager::LevelCompleteEvent(Index cup, int level) {
    sdkAnalytics->ProgressionEvent(LevelProgression::Level_Complete, cup, level);
}

void GameAnalyticsManager::AnalyticsCall(bool isLevelStart) {
    const CategoryClass cup = gameplayData.CurrentAnalyticsTrophieCup;
    // Only the campaign needs a declared cup other than None; the other modes skip this test.
    if (gameplayData.gameMode == GameModes::CAMPAIGN && (cup == CategoryClass::None || !IsDeclared(cup))) return;
    const std::string name = LevelEventName(gameplayData, isLevelStart);
    // An empty name means that there is no event to send.
    if (!name.empty()) SendCustomEvent(name);
}

void GameAnalyticsManager::SendAttributionInterstitial(double, const std::string& currency) {
    LogForAttribution(currency);
}

void GameAnalyticsManager::SendAttributionInterstitial(const std::string& id, double, const std::string&) {
    LogForAttribution(id);
}

}  // namespace kd
