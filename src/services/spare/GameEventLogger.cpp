/*
 * Sends a start event and then a made-up completion of level 1 as soon as the component starts.
 */
#include "services/spare/GameEventLogger.h"

#include "services/AnalyticsManager.h"

namespace kd {

void GameEventLogger::OnStart() {
    LogGameStartEvent();
    SimulateLevelCompletion(1);
}

void GameEventLogger::LogGameStartEvent() {
    AnalyticsManager::LogCustomEventToAll("game_start");
    Log::Info("Game start event logged.");
}

void GameEventLogger::SimulateLevelCompletion(int level) const {
    // The time counts from OnCreate: created at 12.0 and called at 12.5, it reports 0.5.
    const EventParameters parameters{{"level_number", level}, {"completion_time", Time::Now() - sceneLoadedAt_}};
    // AnalyticsManager::Instance has to be set before this runs.
    AnalyticsManager& analytics = *AnalyticsManager::Instance;
    analytics.LogAnalyticsSdkEvent("level_completed", parameters);
    analytics.LogAttributionEvent("level_completed", parameters);
    analytics.LogCrashlytics(fmt::format("Level {0} completed successfully.", level), parameters);
    Log::Info("Level {0} completion logged.", level);
}

}  // namespace kd
