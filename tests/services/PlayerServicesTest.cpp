/*
 * Exercises analytics, game services, the consent form, the country lookup and the connection
 * check against local back ends. A test first sets the conditions of those back ends or writes a
 * configuration, then starts the services, steps frames, and reads the outcome from the reports,
 * the log, the save data or the screens. That order matters, because sign-in and the country
 * lookup happen once the services start. The four suite names are aliases of one fixture and
 * differ only in how the results are grouped.
 */
#include "platform/online/OnlineServices.h"
#include "platform/online/local/LocalAnalytics.h"
#include "platform/online/local/LocalPlayerServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameplayServiceManager.h"
#include "services/spare/GDPRScript.h"
#include "services/spare/LoginServices.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace kd {
namespace {

using AnalyticsTest = ServicesTest;
using GameServicesTest = ServicesTest;
using CountryLookupTest = ServicesTest;
using ConnectionCheckTest = ServicesTest;

// Each row holds mode, cup, whether the level starts, and the expected name. Campaign at level 2
// with the Amateur cup at a start gives CAM_AM_LST_2. Knockout leaves the cup out, so World does
// not appear in KOUT_LCOM_2.
TEST_F(AnalyticsTest, LevelEventsNameTheModeTheCupAndThePhase) {
    GameplayData& race = Shared<GameplayData>();
    race.CurrentLevel = 2;
    const std::tuple<GameModes, CategoryClass, bool, const char*> cases[] = {
        {GameModes::CAMPAIGN, CategoryClass::Amateur, true, "CAM_AM_LST_2"},
        {GameModes::CAMPAIGN, CategoryClass::None, false, "CAM_UNKNOWN_LCOM_2"},
        {GameModes::KNOCKOUT, CategoryClass::World, false, "KOUT_LCOM_2"},
        {GameModes::PRACTICE, CategoryClass::World, true, ""},
    };
    for (const auto& [mode, cup, start, name] : cases) {
        race.gameMode = mode;
        race.CurrentAnalyticsTrophieCup = cup;
        EXPECT_EQ(LevelEventName(race, start), name);
    }
}

// Two services receive each custom event, so one report means that exactly one of them sent it. In
// the first run Analytics is the one held back, and it must log that it skipped the event.
TEST_F(AnalyticsTest, AServiceThatIsNotReadyIsSkippedWhileTheOtherIsTold) {
    Backend().analytics = Condition::Stalled;
    StartServices();
    AnalyticsManager::LogCustomEventToAll("First");
    EXPECT_EQ(Reported(R"("event":"First")"), 1);
    EXPECT_EQ(Logged("Analytics not initialized Yet. Event 'First' skipped."), 1);

    // The log that Logged searches is kept over a restart, which is why the second run uses an
    // event name of its own. Analytics is expected to report again here, so the stall set above
    // must not outlive the restart.
    Restart();
    Backend().attribution = Backend().remoteConfig = Condition::Failing;
    StartServices();
    AnalyticsManager::LogCustomEventToAll("Second");
    EXPECT_EQ(Reported(R"("Analytics","event":"Second")"), 1);
    // Together with the line above this shows that the single report came from Analytics, and that
    // the failing attribution service sent none.
    EXPECT_EQ(Reported(R"("event":"Second")"), 1);
    // Remote configuration fails in this run, so the interval has to be there without an answer
    // from it.
    EXPECT_EQ(AnalyticsManager::Instance->GetRemoteConfigAdInterval(RemoteConfigKeytype::InterstitialInterval), "60");
}

// Offers at least 2,000,000 characters to the journal. The sum takes in every file directly in the
// data folder, so anything else written there counts against the limit too. The last check needs
// some entry to survive, so a journal that stayed small by dropping everything would not pass.
TEST_F(AnalyticsTest, TheJournalStaysWithinItsSize) {
    for (int i = 0; i < 2000; ++i) Shared<EventJournal>().Append("test", std::string(1000, 'x'));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) bytes += file.file_size();
    EXPECT_LT(bytes, 2 * EventJournal::MaxBytes + 2000);
    EXPECT_GT(Reported("xxx\""), 0);
}

TEST_F(GameServicesTest, SignsInKeepsTheBestScoresAndNeverLogsTheCode) {
    // The cast is unchecked and holds only while the local implementation is installed. The name
    // has to be set before the services start, since signing in reads it.
    static_cast<LocalGameServices&>(*Shared<OnlineServices>().gameServices).accountName = "Ana";
    StartServices();
    RunFor(1);
    EXPECT_EQ(GameplayServiceManager::instance->userName, "Ana");
    EXPECT_EQ(Logged("local-code"), 0);

    Data::gameSaveData.drivenDistance = 1234.5f;
    GameplayServiceManager::PostSavedScores();
    auto& panel = Spawn<LoginServices>();
    panel.distanceInput = panel.Object().Add<InputField>();
    panel.distanceInput->label = panel.Object().Add<Text>();
    // The first text is a valid distance and must reach the board. The second is not a plain
    // number and must neither add a row nor raise a fault.
    for (const char* text : {"20000", "12 km"}) {
        panel.distanceInput->SetValue(text);
        panel.Post_Distance();
    }
    RunFor(1);

    // The scores posted above have to come back from the data folder, because this run's game
    // services fail from the start.
    Restart();
    Backend().gameServices = Condition::Failing;
    StartServices();
    RunFor(1);
    EXPECT_FALSE(GameplayServiceManager::instance->isGameServiceInitialized);
    GameplayServiceManager::instance->PostOnLeaderBoard(LeaderboardID::DistanceLeaderboard, 7);
    RunFor(1);
    EXPECT_EQ(Logged("*** Failed to report 7"), 1);
    GameplayServiceManager::instance->ShowLeaderboard(LeaderboardID::DistanceLeaderboard);
    const auto value = [](const char* text) { return ::testing::Pair(::testing::_, text); };
    // The saved 1234.5 appears as 1,234, below the larger 20,000. The 7 whose report failed has no
    // row. The matcher ignores the first half of each pair.
    EXPECT_THAT(Shared<LocalScreens>().sheet.value().rows, ::testing::ElementsAre(value("20,000"), value("1,234")));
    Tap("scores.close");
    EXPECT_FALSE(CanTap("scores.close"));
}

// Tap fails the test if the form has not appeared within a second, so the form's arrival is
// checked as well as its closing.
TEST_F(GameServicesTest, TheStandardConsentSequenceShowsItsFormOnce) {
    StartServices();
    Spawn<GDPRScript>();
    Tap("consent.decline");
    RunFor(1);
    EXPECT_FALSE(CanTap("consent.decline"));
    AnalyticsManager::LogCustomEventToAll("AfterDeclining");
    EXPECT_EQ(Reported("AfterDeclining"), 0);
}

TEST_F(CountryLookupTest, StoresOnlyASoundAnswerAndThenNeverAsksAgain) {
    struct Case {
        LoopbackServer::Answer echo, lookup;
        std::size_t requests;
        const char* country;
    };
    // The rows depend on their order, since they share one save. The seventh stores New Zealand,
    // and the eighth then expects no request at all, although its server would answer Peru. One
    // request means that the echoed address was refused before any lookup; a lookup adds to that
    // count. The line break after the address in the seventh row must be trimmed, or the path
    // would not match the one served.
    const Case cases[] = {
        {{"", 500}, {}, 1, ""},
        {{"../admin?x="}, {}, 1, ""},
        {{std::string(1 << 20, '1')}, {}, 1, ""},
        {{"203.0.113.9"}, {R"({"country_name": "Peru"})", 429}, 2, ""},
        {{"203.0.113.9"}, {"<html>"}, 2, ""},
        {{"203.0.113.9"}, {R"({"country_name": ""})"}, 3, ""},
        {{"203.0.113.9\n"}, {R"({"ip": "203.0.113.9", "country_name": "New Zealand"})"}, 2, "New Zealand"},
        {{"203.0.113.9"}, {R"({"country_name": "Peru"})"}, 0, "New Zealand"},
    };
    for (const Case& c : cases) {
        // The pointer difference is the row's index, which a failure message then shows.
        SCOPED_TRACE(&c - cases);
        // A new server for each row makes its request count start from zero.
        LoopbackServer server(false);
        server.Serve("/ip", c.echo);
        server.Serve("/geo/203.0.113.9/json/", c.lookup);
        Configure(fmt::format(R"({{"geo": {{"echoUrl": "{}", "lookupUrl": "{}"}}}})", server.Url("/ip"),
                              server.Url("/geo/")));
        StartServices();
        RunFor(1);
        EXPECT_EQ(server.Requests().size(), c.requests);
        EXPECT_EQ(Data::gameSaveData.persistentRegion, c.country);
    }
}

// The addresses are a page that is served, a path that is not, and no address. Matching the whole
// list also catches a callback that runs twice or not at all, as the list would then have the
// wrong length.
TEST_F(ConnectionCheckTest, AnswersOnceWithWhetherThePageCouldBeFetched) {
    LoopbackServer server(false);
    server.Serve("/up", {"ok"});
    std::vector<bool> answers;
    for (const std::string& address : {server.Url("/up"), server.Url("/down"), std::string()}) {
        Configure(fmt::format(R"({{"net.checkUrl": "{}"}})", address));
        Spawn<Data>().CheckInternet([&](bool available) { answers.push_back(available); });
        RunFor(6);
    }
    EXPECT_THAT(answers, ::testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace kd
