/*
 * Checks that the spare analytics manager starts its services when the ads are ready, and what it
 * then sends. The fixture sets the quality, builds the manager with its three analytics components
 * and raises the ads event; the tests send events and count the reports. The last test leaves the
 * manager out and runs the sample logger on the started services.
 */
#include "services/spare/GameAnalyticsManager.h"
#include "services/spare/GameEventLogger.h"
#include "support/ServicesTest.h"

namespace kd {
namespace {

class GameAnalyticsManagerTest : public ServicesTest {
protected:
    /// Makes the manager, and lets it react to the ads' start.
    GameAnalyticsManager& Start(Quality quality) {
        race.qualitySetting.CurrentQuality = quality;
        // Subscribed before the event is raised, so that no call is missed.
        Shared<OnPluginsLoaded>().GameEvent.Subscribe(*this, [this] { ++pluginsLoaded; });
        // The components are attached before the manager wakes, so it finds its fields filled.
        auto& manager = Spawn<GameAnalyticsManager>([](GameAnalyticsManager& added) {
            added.gameServiceAnalytics = added.Object().Add<GameServiceAnalytics>();
            added.builtInAnalytics = added.Object().Add<BuiltInAnalytics>();
            added.sdkAnalytics = added.Object().Add<Sdk_Analytics>();
        });
        Shared<OnAdsInitializationComplete>().InvokeEvent();
        // The start is not immediate, so the frames have to run before a test sends anything.
        RunFor(2.5f);
        return manager;
    }

    GameplayData& race = Shared<GameplayData>();
    int pluginsLoaded = 0;
};

TEST_F(GameAnalyticsManagerTest, EachEventReachesTheServiceOnceUnderItsName) {
    GameAnalyticsManager& manager = Start(Quality::Fantastic);
    EXPECT_EQ(pluginsLoaded, 1);
    manager.SendCustomEvent("Boost", Index::World, 4);
    manager.LevelCompleteEvent(Index::Ameture, 7);
    manager.AnalyticsLevelUp(3);
    race.gameMode = GameModes::CAMPAIGN;
    race.CurrentLevel = 12;
    for (const CategoryClass cup : {CategoryClass::Amateur, CategoryClass::None}) {
        race.CurrentAnalyticsTrophieCup = cup;
        manager.AnalyticsCall(true);
    }

    // The prefix "CAM_" also occurs in CAM_AM_LST_12, so a count of one for both shows that the
    // call with no cup sent no campaign event.
    for (const char* text : {"\"login\"", "\"1.0.0\"", "Boost_4", "Level_Complete", "\"Ameture\":\"7\"", "Impression_3",
                             "level_up", "CAM_AM_LST_12", "CAM_"}) {
        EXPECT_EQ(Reported(text), 1) << text;
    }
}

TEST_F(GameAnalyticsManagerTest, NothingStartsOnLowQualityOrWithoutTheDependencies) {
    GameAnalyticsManager& manager = Start(Quality::Low);
    EXPECT_EQ(manager.sdkAnalytics->dependencyStatus, DependencyStatus::UnavailableOther);

    // Lifts the block that low quality set, so that the second start gets as far as the
    // dependencies, which now fail. The count of one covers both starts, so the first must not
    // have tried.
    manager.sdkAnalytics->ShowAnalytics = true;
    Backend().analytics = Condition::Failing;
    Shared<OnAdsInitializationComplete>().InvokeEvent();
    RunFor(2.5f);
    EXPECT_EQ(Logged("could not be resolved"), 1);

    manager.SendCustomEvent("Unsent");
    EXPECT_EQ(pluginsLoaded, 0);
    EXPECT_EQ(Reported("Unsent"), 0);
    // The event is still written to the log even though no service receives it.
    EXPECT_EQ(Logged("customAnalytics:: Unsent"), 1);
}

TEST_F(GameAnalyticsManagerTest, TheSampleLoggerSendsItsEventsToBothLiveServices) {
    StartServices();
    Spawn<GameEventLogger>();
    Frames();
    // One report comes from each service, whereas the sentence checked last is reported just once.
    EXPECT_EQ(Reported("game_start"), 2);
    EXPECT_EQ(Reported("level_completed"), 2);
    EXPECT_EQ(Reported("Level 1 completed successfully."), 1);
}

}  // namespace
}  // namespace kd
