/*
 * Runs whole races and checks how they end: who has passed, what is paid and saved, and how a
 * knockout race thins out the field. RaceTest sets up and starts the race, Finish brings chosen
 * bikes home in the given order, and the results are read from the game state, the save and the
 * announcements. The knockout tests depend on the clock, because bikes are put out at fixed times
 * and the player's own fall first stops the game with an offer.
 */
#include "bike/BikeControl.h"
#include "foundation/data/PlayerNames.h"
#include "platform/ui/Canvas.h"
#include "race_ui/GameplayUIManager.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

using enum GameModes;
using enum ObjectiveType;

// A row of the table. successValue is the target of the objective, such as the worst place that
// still passes a PositionRace, and position is the place the player takes.
struct Verdict {
    GameModes mode;
    ObjectiveType objective;
    int successValue;
    int position;
    bool isPassed;
};

class VerdictTest : public RaceTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(VerdictTest, OnlyAPassedRaceIsPaid) {
    const Verdict& verdict = GetParam();
    SetUpRace(verdict.mode, verdict.objective, verdict.successValue);
    const int coins = game.TotalCoins;
    StartRace();
    // The opponents before the player's place come home first: for place 4 these are 1, 2 and 3.
    // The race must still be running then, even when the objective can no longer be met.
    for (int opponent = 1; opponent < verdict.position; ++opponent) Finish({opponent});
    ASSERT_EQ(State(), GameState::GAMEPLAY);
    Finish({0});

    EXPECT_EQ(State(), verdict.isPassed ? GameState::PRE_COMPLETE : GameState::LEVELFAIL);
    // Experience is shared out by place, so a pass in place 3 gives 1500 / 3 = 500 and in place 4
    // gives 375. The coins do not depend on the place.
    EXPECT_EQ(Data::gameSaveData.xP, verdict.isPassed ? 1500 / verdict.position : 0);
    EXPECT_EQ(game.TotalCoins - coins, verdict.isPassed ? 1000 : 0);
    EXPECT_EQ(game.CurrentGameModeStats->levels[0].isObjectiveComplete, verdict.isPassed);
    EXPECT_TRUE(race.currentPlayerBike->isAIPlayer);
}

// The same second place with a target of 2 passes in the elimination and fails in the season pass,
// where the player has to win.
INSTANTIATE_TEST_SUITE_P(
    Table, VerdictTest,
    ::testing::Values(Verdict{CAMPAIGN, FinishTheRace, 1, 4, true}, Verdict{CAMPAIGN, PositionRace, 3, 3, true},
                      Verdict{CAMPAIGN, PositionRace, 3, 4, false}, Verdict{CAMPAIGN, DuelRace, 1, 1, true},
                      Verdict{CAMPAIGN, DuelRace, 1, 2, false}, Verdict{CAMPAIGN, FinishInTop, 3, 1, true},
                      Verdict{CAMPAIGN, FinishInTop, 3, 3, true}, Verdict{CAMPAIGN, FinishInTop, 3, 4, false},
                      Verdict{ELIMINATION, PositionRace, 2, 2, true}, Verdict{SEASONPASS, PositionRace, 2, 2, false},
                      Verdict{SEASONPASS, DuelRace, 1, 2, false}));

using RaceManagerTest = RaceTest;

TEST_F(RaceManagerTest, SpawnsTheFieldAheadOfThePlayerAndCountsDown) {
    SetUpRace(CAMPAIGN, FinishTheRace, 1);
    // One name too few.
    Shared<PlayerNames>().playerNames = {race.PlayerName, "Ada", "Bo"};
    Scenes::Load("Tarmix_Gameplay");
    ASSERT_TRUE(RunUntil([] { return State() == GameState::COUNT_DOWN; }, 30));

    const auto& slots = Scenes::FindFirst<SpawnPositionReference>()->SpawnReferences.PlayerPositions;
    ASSERT_EQ(RaceManager::instance->motorBikes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The player, index 0, gets slot 3, the last, and opponents 1 to 3 get slots 0 to 2.
        EXPECT_LT(glm::distance(Tracker(i).Object().Position(), slots[(i + 3) % 4]->Position()), 0.5f) << i;
        // The list was given three names for four bikes. At i = 3 at() throws unless the race has
        // added the fourth.
        EXPECT_EQ(Tracker(i).playerName, Shared<PlayerNames>().playerNames.at(i));
    }

    // The first step of the countdown takes about a second and each further one 1.5 seconds. This
    // stops 0.1 seconds before the start, and the 0.2 seconds below go past it.
    RunFor(0.9f + 1.5f * (RaceManager::instance->RaceStartCountDown - 1));
    EXPECT_FALSE(race.currentPlayerBike->RaceStarted);
    RunFor(0.2f);
    EXPECT_TRUE(race.currentPlayerBike->RaceStarted);
    EXPECT_EQ(race.Current_RaceStatus, RaceStatus::RACE_STARTED);
}

TEST_F(RaceManagerTest, AFirstWinPaysInFullAndAReplayAQuarter) {
    SetUpRace(CAMPAIGN, PositionRace, 3);
    game.RookieTrophies = TrophieCup(std::vector<bool>(LevelsPerCup), 0);
    race.CurrentTrophieCup = game.RookieTrophies;
    const int coins = game.TotalCoins;

    // Both sums are counted from the same start: 1000 for the first win and 1000 + 250 after the
    // replay. Passes, open levels and cup progress must not rise again.
    for (const int earned : {1000, 1250}) {
        StartRace();
        Finish({0});
        RunFor(0.3f);
        EXPECT_EQ(SavedCoins() - coins, earned);
        EXPECT_EQ(game.TournamentPasses, 2);
        EXPECT_EQ(game.NewModes[0]->TotalLevelUnlocked, 2);
        EXPECT_EQ(race.currentCupProgress, 1);
    }
    // Unlike the coins, experience is paid in full for the replay: 2 * 1500 = 3000.
    EXPECT_THAT(SavedText("GameSaveData.json"), ::testing::HasSubstr("\"xP\":3000"));
}

// The race already runs when a test begins, so each test's first wait counts from the start of the
// race.
class KnockoutTest : public RaceTest {
protected:
    KnockoutTest() {
        SetUpRace(CAMPAIGN, KnockoutRace, 1);
        StartRace();
    }
    static bool IsOffered() { return GameplayUIManager::Instance->ReviveCanvas->IsEnabled(); }
    static bool IsOut(int bike) { return Tracker(bike).Object().Get<BikeControl>().IsEliminated; }
};

TEST_F(KnockoutTest, ARevivedPlayerOutlastsTheField) {
    // The player starts last and is therefore the first to be knocked out, which brings the offer
    // of a revival.
    ASSERT_TRUE(RunUntil(IsOffered, 3.1f));
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(1);
    // Read while the game stands still. The next knockout is due five seconds of race time after
    // it, so the wait for the player's answer must not count.
    const float stoppedAt = RaceManager::instance->currentTime;
    RaceManager::instance->RevivePlayerOnVideo();

    // A lap and more: a timed race does not end by laps.
    Ride(0, LapLength() + 100, 3000);
    ASSERT_TRUE(RunUntil([] { return IsOut(3); }, 5));
    EXPECT_NEAR(RaceManager::instance->currentTime - stoppedAt, 5, 0.05f);
    EXPECT_FALSE(IsOut(2));
    ASSERT_TRUE(RunUntil([] { return IsOut(1); }, 11));
    // A pause holds the hand-over to the results back, and does not strand it.
    Tap("race.pause");
    RunFor(5);
    Tap("pause.resume");
    EXPECT_EQ(AwaitResults(), GameState::LEVELCOMPLETE_PODIUM);

    std::vector<std::pair<AcknowledgeType, int>> heard;
    for (const auto& announcement : announcements)
        heard.emplace_back(announcement.acknowlegeType, announcement.RankNumber);
    using enum AcknowledgeType;
    // The fall of the last opponent ends the race and is announced as the win, so there is no
    // third elimination.
    EXPECT_EQ(heard, (decltype(heard){{ELEMINATION, 4}, {ELEMINATION, 3}, {YOU_WIN, 0}}));
    EXPECT_EQ(TextOf("complete.coins"), "1,000");
    EXPECT_EQ(Data::gameSaveData.xP, 1500);
}

TEST_F(KnockoutTest, ARestartKnocksNobodyOutOfTheRaceThatIsLeft) {
    // Takes the player away from the last place, so that the first knockout hits opponent 3.
    Ride(0, 300, 3000);
    ASSERT_TRUE(RunUntil([] { return IsOut(3); }, 6));
    RunFor(1);
    // Forgets that knockout, so anything heard later would come from the race that was left.
    announcements.clear();
    Tap("race.pause");
    RunFor(1);
    Tap("pause.restart");
    AwaitStart();
    EXPECT_TRUE(announcements.empty());
    EXPECT_EQ(Data::gameSaveData.xP, 0);
}

TEST_F(KnockoutTest, DecliningTheReviveLosesTheRace) {
    const int coins = game.TotalCoins;
    ASSERT_TRUE(RunUntil(IsOffered, 3.1f));
    RaceManager::instance->EliminatePlayerOnVideo();
    EXPECT_TRUE(IsOut(0));
    EXPECT_TRUE(announcements.at(0).IsPlayer);

    // The results are held back for about four seconds after the player is out. Opponent 3 is
    // still in the race at the end, so the knockouts stop with the player.
    RunFor(3.9f);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(AwaitResults(), GameState::LEVELFAIL);
    EXPECT_FALSE(IsOut(3));
    EXPECT_EQ(game.TotalCoins, coins);
    EXPECT_EQ(Data::gameSaveData.xP, 0);
}

}  // namespace
}  // namespace kd
