#pragma once

#include "foundation/data/GameplayData.h"
#include "services/spare/Sdk_Analytics.h"

namespace kd {

/// The older analytics: hands each event on to its back-ends.
class GameAnalyticsManager : public Component {
public:
    static inline Ref<GameAnalyticsManager> instance;
    static inline Index index = Index::Rookie;

    Ref<GameServiceAnalytics> gameServiceAnalytics;
    Ref<BuiltInAnalytics> builtInAnalytics;
    Ref<Sdk_Analytics> sdkAnalytics;
    bool IsShowAnalytics = true;
    GameplayData& gameplayData = Shared<GameplayData>();
    GameData& gameData = Shared<GameData>();

    /// Each back-end starts by itself.
    void InitializeSdk() {}
    void GameBegin();
    /// Takes whatever GameAnalytics::SendCustomEvent does.
    template <class... Details>
    void SendCustomEvent(const std::string& text, Details... details) {
        for (GameAnalytics* backEnd : BackEnds()) backEnd->SendCustomEvent(text, details...);
    }
    void AnalyticsLevelUp(int number);
    void LevelStartEvent(Index cup, int level);
    void LevelCompleteEvent(Index cup, int level);
    /// Sends the start or the completion of the current level, by the name that the live analytics use.
    void AnalyticsCall(bool isLevelStart);

    // These only write to the log.
    static void SendAttributionInterstitial(double amount, const std::string& currency);
    static void SendAttributionInterstitial(const std::string& id, double amount, const std::string& currency);

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<GameAnalytics*, 3> BackEnds() const {
        return {&*gameServiceAnalytics, &*builtInAnalytics, &*sdkAnalytics};
    }
};

/// The place for an attribution service's start-up. It only waits.
class SocialTracking : public Component {
public:
    OnAdsInitializationComplete& OnAdsInitializationCompleteEvent = Shared<OnAdsInitializationComplete>();

    Routine InitializeAttributionSdk() { co_await Seconds(3); }
};

}  // namespace kd
