/*
 * Plays each game mode from its menu button to its last result panel inside the test's own
 * process, so the tests set balances, trophies and unlocked levels directly in the shared game
 * data. The usual path is to prepare that data, open the menu, tap into a mode, and let WinRace
 * run a race that the player wins. What a mode charges and pays is then checked, in memory or in
 * the save. The names of the last race's rivals are kept between calls, which lets a test compare
 * the field of one round with the next.
 */
#include "foundation/data/LevelTables.h"
#include "support/MenuTest.h"

namespace kd {
namespace {

using enum GameState;

/// Each mode by its buttons, from the menu to its last result and back. The bikes are moved by hand.
class ModesJourney : public MenuTest {
protected:
    // Call it once a race is loading, and inside ASSERT_NO_FATAL_FAILURE, because a failed ASSERT
    // here returns from this helper only. Racer 0 is the player, so the rivals are collected from
    // 1 on, and before the finish.
    void WinRace() {
        ASSERT_NO_FATAL_FAILURE(AwaitStart());
        rivals.clear();
        for (int i = 1; i < int(RaceManager::instance->motorBikes.size()); ++i) rivals.push_back(Tracker(i).playerName);
        Finish({0});
        ASSERT_EQ(AwaitResults(), LEVELCOMPLETE_PODIUM);
    }

    /// Of the race that was run last.
    std::vector<std::string> rivals;
};

TEST_F(ModesJourney, AKnockoutPaysItsPrizeAtEveryWin) {
    game.UnlockNewMode(GameModes::KNOCKOUT);
    // These two values are set up so that they would show if the knockout paid them. The balance
    // grows by exactly 3000 a win and the passes stay at 0, so neither is added.
    race.coinsReward = 77;
    race.tournamentPassesReward = 1;
    OpenMenu();
    TapAll({"menu.play", "modes.knockout"});
    for (const int coins : {3500, 6500}) {
        TapAll({"modes.play"});
        ASSERT_NO_FATAL_FAILURE(AwaitStart());
        EXPECT_EQ(RaceManager::instance->motorBikes.size(), 12u);
        Ride(0, 400);
        // Allows 21 seconds for each of the 11 rivals to drop out, and stops as soon as the state
        // changes.
        RunUntil([] { return State() != GAMEPLAY; }, 11 * 21);
        ASSERT_EQ(AwaitResults(), LEVELCOMPLETE_PODIUM);
        EXPECT_EQ(SavedCoins(), coins);
        Tap("complete.next");
        AwaitMenu(MODE_SELECTION);
    }
    EXPECT_EQ(game.TournamentPasses, 0);
    EXPECT_EQ(saved.Fuel, saved.maxFuel);
}

TEST_F(ModesJourney, AQuickRaceIsADuelOfItsOwn) {
    // One coin short of the 500 that the race costs.
    game.TotalCoins = 499;
    OpenMenu();
    // The career's level is the current one first.
    TapAll({"menu.play", "modes.play", "levels.back", "modes.quickrace", "modes.play"});
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(State(), MODE_SELECTION);

    game.TotalCoins = 500;
    // With 500 coins the entry leaves 0 and the win makes it 1000. The second race goes from 1000
    // to 500 and then to 1500, so the balance after paying is 1000 below the one after winning.
    for (const int coins : {1000, 1500}) {
        TapAll({"modes.play"});
        EXPECT_EQ(SavedCoins(), coins - 1000);
        ASSERT_NO_FATAL_FAILURE(WinRace());
        EXPECT_TRUE(Shows("QUICK RACE"));
        EXPECT_EQ(rivals.size(), 1u);
        EXPECT_EQ(RaceManager::instance->TotalLaps(), 2);
        EXPECT_EQ(SavedCoins(), coins);
        Tap("complete.next");
        AwaitMenu(MODE_SELECTION);
        EXPECT_FALSE(Shows("Coming soon"));
    }
    // Wins in a quick race must leave the career's levels and trophies as they were.
    EXPECT_EQ(game.NewModes[0]->TotalLevelUnlocked, 1);
    EXPECT_FALSE(game.NewModes[0]->levels[0].isObjectiveComplete);
    EXPECT_EQ(game.RookieTrophies.TrophieProgress(), 0);

    TapAll({"modes.career", "modes.play"});
    EXPECT_EQ(State(), LEVEL_SELECTION);
}

TEST_F(ModesJourney, AChampionshipIsPaidForOnceAndKeepsItsRidersToThePrize) {
    const auto& rounds = Shared<ChampionModeLevelData>().LevelsData;
    SetCareer(11, CategoryClass::Amateur);
    // Entry costs three passes, so one is left. That is too few for a second entry, which the end
    // of the test relies on.
    game.TournamentPasses = 4;
    OpenMenu();
    TapAll({"menu.play", "modes.championship", "modes.play"});
    RunFor(0.5f);
    EXPECT_EQ(Saved<GameData>().TournamentPasses, 1);
    EXPECT_TRUE(Saved<ChampionLevelSaveStatus>().IsModeUnlocked);
    EXPECT_FALSE(CanTap("levels.level1"));
    // Leaving the levels and coming back must not charge again.
    TapAll({"levels.back", "modes.play", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(WinRace());
    const auto field = rivals;

    // The first round once more neither ends the series nor moves it on.
    Tap("complete.menu");
    AwaitMenu(MAIN_MENU);
    TapAll({"menu.play", "modes.play", "levels.level0", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(WinRace());
    EXPECT_EQ(Saved<ChampionLevelSaveStatus>().TotalLevelsUnlocked, 2);

    // Starts at 1 because the first round has been won above. The balance has to stay at 500 until
    // the last round, which alone pays the prize of 5000.
    for (std::size_t round = 1; round < rounds.size(); ++round) {
        EXPECT_EQ(game.TotalCoins, 500);
        Tap("complete.next");
        ASSERT_NO_FATAL_FAILURE(WinRace());
        EXPECT_EQ(race.CurrentTrack, rounds[round].TrackNumber());
        EXPECT_EQ(rivals, field);
    }
    EXPECT_EQ(SavedCoins(), 5500);
    EXPECT_EQ(saved.Fuel, saved.maxFuel - 5);

    Tap("complete.next");
    AwaitMenu(MAIN_MENU);
    TapAll({"menu.play", "modes.play"});
    EXPECT_TRUE(Shows("NOT ENOUGH PASSES!"));
    EXPECT_EQ(game.TournamentPasses, 1);
}

TEST_F(ModesJourney, AnEliminationSeriesThinsItsFieldAndChargesEveryRun) {
    game.TournamentPasses = 5;
    OpenMenu();
    TapAll({"menu.play", "modes.elimination", "modes.play"});
    EXPECT_EQ(Saved<GameData>().TournamentPasses, 2);
    // The rivals shrink from 11 to 7 to 3. Starting from 500 coins, the wins add 1500, 1500 and
    // 5000.
    for (const auto& [opponents, coins] : {std::pair{11u, 2000}, {7u, 3500}, {3u, 8500}}) {
        ASSERT_NO_FATAL_FAILURE(WinRace());
        EXPECT_EQ(rivals.size(), opponents);
        EXPECT_EQ(SavedCoins(), coins);
        Tap("complete.next");
    }
    AwaitMenu(MAIN_MENU);
    TapAll({"menu.play", "modes.play"});
    EXPECT_TRUE(Shows("NOT ENOUGH PASSES!"));
}

TEST_F(ModesJourney, ACompleteCupOpensTheBracketWhoseTitleOpensTheNextCup) {
    SetCareer(10, CategoryClass::Rookie);
    // Nine of the ten trophies are already won, so the next win completes the cup. The bike
    // unlocked below is needed for the race at the end of the test.
    std::fill_n(game.RookieTrophies.level->begin(), 9, true);
    Data::bikeSaveData.data[5].islocked = false;
    OpenMenu();
    TapAll({"menu.play", "modes.career", "modes.play", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(WinRace());
    EXPECT_EQ(TextOf("licence.progress"), "10/10");
    EXPECT_EQ(Saved<GameData>().RookieTrophies.Trophies, 1);
    EXPECT_TRUE(Saved<GameSaveData>().isSeasonPassEvent);
    EXPECT_EQ(TextOf("complete.next"), "DONE") << "it leads to the menu, and takes no fuel";
    // Taken after the cup's last race, so that the sums below hold the bracket's prizes alone.
    const int coins = game.TotalCoins, passes = game.TournamentPasses;

    Tap("complete.next");
    AwaitMenu(LEVEL_SELECTION);
    TapAll({"levels.play"});
    EXPECT_THAT(TextOf("gate.text"), testing::HasSubstr("Rookie Season Pass Event to play Amateur Cup"));
    TapAll({"gate.continue"});
    RunFor(0.5f);
    // The opponent's name is read from the bracket before each duel, which shows that the race is
    // really run against the rider announced there.
    std::string rival = TextOf("seasonpass.a01");
    Tap("seasonpass.play");

    const struct {
        const char *playersPlace, *nextRival;
        int paid;
    } duels[] = {{"seasonpass.a10", "seasonpass.a11", 1500},
                 {"seasonpass.a20", "seasonpass.b20", 3000},
                 {"seasonpass.champion", "seasonpass.b20", 8000}};
    // The paid amounts are running totals: 1500, again 1500, then 5000 for the title. The cup must
    // not change during the duels, and the way on opens only after seasonpass.play is tapped.
    for (const auto& duel : duels) {
        ASSERT_NO_FATAL_FAILURE(WinRace());
        EXPECT_THAT(rivals, testing::ElementsAre(rival));
        EXPECT_EQ(TextOf(duel.playersPlace), game.PlayerName);
        EXPECT_EQ(SavedCoins(), coins + duel.paid);
        EXPECT_EQ(game.currentCup, CategoryClass::Rookie);
        EXPECT_FALSE(CanTap("complete.next"));
        rival = TextOf(duel.nextRival);
        TapAll({"seasonpass.play", "complete.next"});
    }
    AwaitMenu(MODE_SELECTION);
    EXPECT_EQ(Saved<GameData>().currentCup, CategoryClass::Amateur);
    EXPECT_EQ(Saved<GameSaveData>().licenseCategory, 1);
    EXPECT_EQ(game.TotalCoins, coins + 8000);
    EXPECT_EQ(game.TournamentPasses, passes);

    Data::CurBikeIndex = MainMenuUIHandler::lastUnlockedBikeSelected = 5;
    TapAll({"modes.career", "modes.play", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    // Levels count from 0, so this is the eleventh, the first one after the ten of the Rookie cup.
    EXPECT_EQ(race.CurrentLevel, 10);
}

}  // namespace
}  // namespace kd
