/*
 * Races whole rounds in several game modes and checks the coins paid, the saved progress and the
 * texts of the results panels. A test selects a mode and level, loads the gameplay scene, then
 * lets RaceFor finish the riders in a given order, where 0 is the player. Payments are measured as
 * the difference between the coins held before and the coins in the save, so a reward that is
 * shown but not saved fails too. The helpers for the video and the empty tank work on the open
 * results panel and therefore come after RaceFor.
 */
#include "foundation/data/LevelTables.h"
#include "foundation/data/PlayerNames.h"
#include "platform/ui/Image.h"
#include "race/LevelSetup.h"
#include "race/PodiumHandler.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/LevelCompletePanel.h"
#include "race_ui/results/LevelFailPanel.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

using ::testing::ElementsAre;
using enum GameModes;

class ResultsTest : public RaceTest {
protected:
    static LevelCompletePanel& Complete() { return *GameplayUIManager::Instance->panelsType.completeScreen; }

    /// The coins that the race and its results panel paid, as saved.
    int RaceFor(std::initializer_list<int> order) {
        // Taken before the race starts, so that coins paid during the race and by the panel both
        // count.
        const int coins = game.TotalCoins;
        AwaitStart();
        Finish(order);
        EXPECT_EQ(AwaitResults(), GameState::LEVELCOMPLETE_PODIUM);
        return SavedCoins() - coins;
    }

    /// Stops the needle at 1.75 and takes the video's coins, which it gives as saved. The offer does not come again.
    int WatchVideo(const std::string& offered) {
        auto& needle = *Complete().completePanelRotatingReward;
        // The needle sweeps, so the test waits for the frame on which it stands in the 1.75 zone
        // and stops it there.
        EXPECT_TRUE(RunUntil([&] { return needle.rewardMultiplier == 1.75f; }, 2));
        needle.StopNeedle();
        RunFor(0.3f);
        EXPECT_EQ(TextOf("complete.video"), offered + "$");

        // A new baseline, since the race's own coins are already in the total. The difference is
        // what the video alone adds.
        const int coins = game.TotalCoins;
        Complete().DoubleLevelRewards();
        EXPECT_EQ(TextOf("complete.coins"), offered);
        EXPECT_EQ(TextOf("complete.video"), "");
        return SavedCoins() - coins;
    }

    /// Short rounds, so that a whole series is quickly raced.
    template <class Levels>
    static void Shorten(Levels& levels) {
        // Changes the shared tables in place, so it must run before the level is set up.
        // Objectives of other types keep their values.
        for (auto& level : levels) {
            level.NumberOfLaps = 1;
            for (const auto& objective : level.levelObjectives) {
                if (objective->levelObjective.Type == ObjectiveType::FinishTheRace)
                    objective->levelObjective.SuccessValue = 1;
            }
        }
    }

    /// With an empty tank the button opens the fuel pop-up, however often, and moves nothing on.
    void ExpectNothingMovesWithoutFuel(std::string_view button) {
        const int level = race.CurrentLevel, coins = game.TotalCoins;
        Data::gameSaveData.Fuel = 0;
        // The time is set along with the empty tank, so that no refill can be due from an older
        // stamp.
        Data::gameSaveData.previousFuelTime = wallClock.ToString();
        for (int i = 0; i < 2; ++i) {
            Tap(button);
            RunFor(1);
            // In a helper, ASSERT leaves just the helper; the calling test goes on.
            ASSERT_EQ(State(), GameState::POPUP);
            // Closes the pop-up by going back to the results, where the button can be tapped a
            // second time.
            GameplayUIManager::Instance->ChangeGameState(GameState::LEVELCOMPLETE);
            RunFor(0.5f);
        }
        EXPECT_EQ(race.CurrentLevel, level);
        EXPECT_EQ(game.TotalCoins, coins);
        // The caller goes on with a full enough tank, and a later fuel check counts down from this
        // 10.
        Data::gameSaveData.Fuel = 10;
    }
};

TEST_F(ResultsTest, TheVideoPaysWhatTheNeedleShowedOnAFirstWinAndOnAReplay) {
    SetUpRace(CAMPAIGN, ObjectiveType::PositionRace, 3);
    // A first win pays 1000 and the needle offers 1000 * 1.75 = 1750, of which the video adds the
    // missing 750. The replay pays 250, and its video adds the full 438, which is 437.5 rounded
    // up.
    for (const auto& [paid, bonus, shown, passes] :
         {std::tuple{1000, 750, "1750", "2"}, std::tuple{250, 438, "438", "0"}}) {
        // The scene is loaded afresh but the save is kept, which makes the second round a replay
        // of a level already won.
        Scenes::Load("Tarmix_Gameplay");
        EXPECT_EQ(RaceFor({1, 0}), paid);
        EXPECT_EQ(TextOf("complete.xp"), "750");
        EXPECT_EQ(TextOf("complete.passes"), passes);
        EXPECT_EQ(TextOf("complete.bonus"), FormatGrouped(2 * paid));
        EXPECT_EQ(WatchVideo(shown), bonus);
        ExpectNothingMovesWithoutFuel("complete.next");
        // The trip through the fuel pop-up and back must not bring the used offer back.
        EXPECT_EQ(TextOf("complete.video"), "");
    }
}

TEST_F(ResultsTest, TheTableFollowsTheRidersWhoAreStillFinishingAndThePodiumHoldsThree) {
    SetUpRace(CAMPAIGN, ObjectiveType::FinishTheRace, 1);
    Scenes::Load("Tarmix_Gameplay");
    // Just two of the four riders have finished here, yet the podium still needs its three.
    RaceFor({2, 0});
    EXPECT_EQ(Scenes::FindFirst<PodiumHandler>()->bikerVictoryScript.size(), 3u);
    RunFor(1);
    EXPECT_EQ(Logged("playerRank::: 2"), 1);

    Tap("complete.results");
    EXPECT_EQ(std::ranges::count(Column("results.time"), "--:--"), 2);
    // A third rider comes in while the table is open. The table must take up the time without
    // being reopened, with the rider still on the track last.
    Finish({3});
    RunFor(0.2f);
    EXPECT_THAT(Column("results.name"),
                ElementsAre(Tracker(2).playerName, race.PlayerName, Tracker(3).playerName, Tracker(1).playerName));
    EXPECT_EQ(std::ranges::count(Column("results.time"), "--:--"), 1);
}

TEST_F(ResultsTest, TheNeedleOffersByZoneAndLessAfterALoss) {
    SetUpRace(CAMPAIGN, ObjectiveType::DuelRace, 1, 1);
    StartRace();
    auto& needle = *GameplayUIManager::Instance->panelsType.failedScreen->completePanelRotatingReward;
    // The race is still running, so the needle is set turning by hand rather than by a result.
    needle.isNeedleRotating = true;
    const auto offerAt = [&](float angle) {
        needle.needleImage->Object().SetLocalEulerAngles({0, 0, angle});
        // The offer is worked out from the angle during a frame, so it is read after one has
        // passed.
        Frames();
        return needle.rewardAmount;
    };
    EXPECT_EQ(offerAt(70), 1500);
    EXPECT_EQ(offerAt(350), 2000);
    EXPECT_EQ(offerAt(66), 2000) << "between zones the last offer stands";

    // The fields changed here and below are read anew with the next frames; the panel is not
    // opened again.
    needle.isLevelFailed = true;
    EXPECT_EQ(offerAt(0), 500);
    game.CurrentGameModeStats->levels[0].isObjectiveComplete = true;
    race.coinsReward = 900;
    EXPECT_EQ(offerAt(-40), 262);
}

TEST_F(ResultsTest, AChampionshipSumsItsRoundsAndPaysByTheStandings) {
    auto& table = Shared<ChampionModeLevelData>();
    auto& saved = table.ChampionSaveStatus;
    // Two rounds are the least that show both a step to the next round and a final. The saved
    // levels are cut to the same length as the table.
    table.LevelsData.resize(2);
    Shorten(table.LevelsData);
    saved.championLevels.resize(2);
    saved.TotalLevelsUnlocked = 1;
    saved.IsModeUnlocked = true;
    Select(CHAMPIONSHIP);
    SetUpChampionshipLevel(0);
    Scenes::Load("Tarmix_Gameplay");

    // A round that is not the last pays points instead of coins. The points table starts at 0 for
    // the winner, so second place earns aggregatePoints[1].
    EXPECT_EQ(RaceFor({1, 0}), 0);
    EXPECT_EQ(saved.GetPlayerAggregate(race.PlayerName), table.aggregatePoints[1]);
    ExpectNothingMovesWithoutFuel("complete.next");
    // The next round is unlocked as soon as the result is in, before the player has moved on to
    // it.
    EXPECT_EQ(saved.TotalLevelsUnlocked, 2);
    Tap("complete.next");

    // Third in the last round, and second over all.
    EXPECT_EQ(RaceFor({1, 5, 0}), 3000);
    EXPECT_EQ(race.CurrentTrack, table.LevelsData[1].TrackNumber());
    EXPECT_EQ(TextOf("complete.bonus"), "") << "the needle cannot reach the prize's 3X";
    // 3000 * 1.75 = 5250, less the 3000 already paid.
    EXPECT_EQ(WatchVideo("5250"), 2250);
    // The finished series is already reset in the save file, while the standings read below still
    // show the points of both rounds.
    EXPECT_THAT(SavedText("ChampionLevelSaveStatus.json"), ::testing::HasSubstr("\"TotalLevelsUnlocked\":0"));

    Tap("complete.results");
    RunFor(0.5f);
    Tap("results.standings");
    RunFor(0.5f);
    EXPECT_EQ(Column("results.name").at(1), race.PlayerName);
    EXPECT_EQ(Column("results.time").at(1), fmt::format("{}Pts", table.aggregatePoints[1] + table.aggregatePoints[2]));
}

TEST_F(ResultsTest, AnEliminationSeriesPaysEachRoundOnceAndThenItsPrize) {
    auto& table = Shared<EliminationModeLevelData>();
    Shorten(table.LevelsData);
    Select(ELIMINATION);
    SetUpEliminationLevel(0);
    Scenes::Load("Tarmix_Gameplay");

    const int last = int(table.LevelsData.size()) - 1;
    // Leaves out the last round, which pays the prize and is raced after the loop.
    for (int round = 0; round < last; ++round) {
        EXPECT_EQ(RaceFor({1, 0}), table.cash + 1500);
        // Also proves that the double tap at the end of the previous pass moved on by one round,
        // not two.
        EXPECT_EQ(race.CurrentLevel, round);
        ExpectNothingMovesWithoutFuel("complete.menu");

        Tap("complete.results");
        RunFor(0.5f);
        // The round's Position is the number of riders who go through.
        EXPECT_EQ(std::ranges::count(Column("results.status"), "Qualified"), table.LevelsData[round].Position);
        Tap("results.close");
        Tap("complete.menu");
        // The second tap must neither skip a round nor cost more fuel.
        Tap("complete.menu");
    }
    EXPECT_EQ(RaceFor({0}), table.cash + 5000);
    // The needle multiplies the prize of 5000 but not table.cash: 8750 - 5000 = 3750.
    EXPECT_EQ(WatchVideo("8750"), 3750);
    EXPECT_EQ(race.CurrentLevel, last);
    // The last check without fuel left 10 in the tank, and the double tap took one.
    EXPECT_EQ(Data::gameSaveData.Fuel, 9);
    EXPECT_FALSE(table.EliminationSaveStatus.IsModeUnlocked);
}

TEST_F(ResultsTest, ThreeWonDuelsMakeTheChampion) {
    auto& bracket = Shared<SeasonpassSaveStatus>();
    // Names the other semi-finalists beforehand. The player's own place, semiFinals[0] of group A,
    // is left for the first win to fill.
    bracket.groupA.semiFinals[1] = {"Ada"};
    bracket.groupB.semiFinals = {{"Bo"}, {"Cy"}};
    SetUpRace(SEASONPASS, ObjectiveType::DuelRace, 1);
    SetUpDuel(1, Shared<GameObjectives>().ActiveObjectives);
    Scenes::Load("Tarmix_Gameplay");

    // Each win moves the bracket on by one match, and the third, after the loop, ends it.
    for (const MatchType next : {MatchType::SEMI_FINAL, MatchType::FINAL}) {
        EXPECT_EQ(RaceFor({0}), 1500);
        EXPECT_EQ(bracket.CurrentMatch, next);
        // Leads straight into the next duel, so RaceFor can wait for its start without a scene
        // being loaded here.
        GameplayUIManager::Instance->GoToMainMenu();
    }
    EXPECT_EQ(RaceFor({0}), 5000);
    EXPECT_EQ(bracket.CurrentMatch, MatchType::CHAMPION);
    EXPECT_EQ(bracket.groupA.semiFinals[0].Name, race.PlayerName);
    EXPECT_EQ(bracket.groupA.finals[0].Name, race.PlayerName);
    // The player is not in this group, so either of its riders may reach the final.
    EXPECT_THAT(bracket.groupB.finals[0].Name, ::testing::AnyOf("Bo", "Cy"));
    EXPECT_EQ(bracket.Winner.Name, race.PlayerName);
}

TEST_F(ResultsTest, ABikeOfTooLowAClassCannotGoOn) {
    SetUpCareer(0);
    // Raises the cup's class above that of the bike, which is what holds the player back.
    game.currentCup = CategoryClass::Amateur;
    Scenes::Load("Tarmix_Gameplay");
    RaceFor({0});
    Tap("complete.next");
    RunFor(1);
    EXPECT_EQ(race.CurrentLevel, 0);
    // The button belongs to the pop-up, so this tap also shows that it opened in place of the next
    // level.
    Tap("class.garage");
    EXPECT_TRUE(race.IsShowGarage);
    EXPECT_EQ(game.Current_SceneType, Scene_Type::New_UI);
}

}  // namespace
}  // namespace kd
