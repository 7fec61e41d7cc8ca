/*
 * Taps through the career menus by widget name and checks the game state, the save and the texts
 * that come of it. A test shapes the save through game, saved or SetCareer, and what OpenMenu then
 * does to that save matters: it adds missing mode records, puts the career in place of a locked
 * mode and rebuilds empty trophy records. So a record must be spoilt before OpenMenu to test its
 * repair, and after it to test what a later screen does without it. Some steps call a screen or
 * the menu handler directly, where no button leads there or the button is off.
 */
#include "platform/ui/Image.h"
#include "progression/LevelSelectionScreen.h"
#include "progression/LicenseUpgradationScreen.h"
#include "progression/ModeSelectionScreen.h"
#include "progression/SeasonPassScreen.h"
#include "support/MenuTest.h"

namespace kd {
namespace {

using CategoryClass::Amateur, CategoryClass::Rookie;
using enum GameState;
using CareerScreensTest = MenuTest;

// The whole text is compared, so a change of wording on the card has to be repeated here. Two
// tests use it.
constexpr const char* KnockoutIsLocked = "Watch 3 videos, or reach day 3 of the daily rewards, to open Knockout";

TEST_F(CareerScreensTest, ModesThatAreNotOpenSayWhyAndTakeNothing) {
    // Two passes are too few for the championship at Amateur and for the elimination at Rookie.
    // The last check reads the same two, so a refusal that still took its price would show.
    game.TournamentPasses = 2;
    OpenMenu();
    TapAll({"menu.play", "modes.knockout"});
    EXPECT_EQ(race.gameMode, GameModes::CAMPAIGN);
    EXPECT_TRUE(Shows(KnockoutIsLocked));
    EXPECT_TRUE(CanTap("modes.video"));
    TapAll({"modes.practice"});
    EXPECT_TRUE(Shows("Coming soon"));
    EXPECT_EQ(race.gameMode, GameModes::CAMPAIGN);

    // The cup decides the reason as well as the mode: with the same two passes the championship
    // names the Amateur cup to a Rookie and the price to an Amateur.
    const struct {
        const char* mode;
        CategoryClass cup;
        const char* message;
    } refusals[] = {{"modes.championship", Rookie, "UNLOCK ON AMATEUR CUP!"},
                    {"modes.championship", Amateur, "NOT ENOUGH PASSES!"},
                    {"modes.elimination", Rookie, "NOT ENOUGH PASSES!"},
                    {"modes.seasonpass", Rookie, "Win all ten races of your cup to open the Season Pass"}};
    for (const auto& [mode, cup, message] : refusals) {
        game.currentCup = cup;
        TapAll({mode, "modes.play"});
        EXPECT_TRUE(Shows(message)) << mode;
        // Two neighbouring rows expect the same message. Waiting until it has gone keeps the
        // second from passing on what the first left on the screen.
        RunFor(1.1f);
        EXPECT_FALSE(Shows(message));
    }
    EXPECT_EQ(State(), MODE_SELECTION);
    EXPECT_EQ(game.TournamentPasses, 2);
}

TEST_F(CareerScreensTest, ARefusedModeChangesNoRecordAndPlayStartsTheCardThatIsLit) {
    // An edited save: both series are locked, and the elimination was the mode played last.
    SetCareer(11, Rookie);
    saved.isSeasonPassEvent = true;
    game.TournamentPasses = 10;
    game.FindMode(GameModes::ELIMINATION)->IsModeLocked = game.FindMode(GameModes::SEASONPASS)->IsModeLocked = true;
    race.gameMode = GameModes::ELIMINATION;
    OpenMenu();
    TapAll({"menu.play"});
    EXPECT_EQ(race.gameMode, GameModes::CAMPAIGN) << "the career is lit in the locked mode's place";
    TapAll({"modes.play"});
    EXPECT_EQ(State(), LEVEL_SELECTION);
    // The event is armed, but the locked record comes first: the tap leaves the player in the main
    // menu, takes no pass and does not swap the current record, which still has the career's 11
    // levels.
    TapAll({"levels.back", "modes.back", "menu.seasonpass"});
    EXPECT_EQ(State(), MAIN_MENU);
    EXPECT_EQ(game.TournamentPasses, 10);
    EXPECT_EQ(game.NewModes[0]->TotalLevelUnlocked, 11);
    EXPECT_EQ(game.CurrentGameModeStats->TotalLevelUnlocked, 11);

    game.TotalCoins = 1000;
    // The quick race is chosen first so that the refused knockout has a choice to disturb. The
    // light, the name beside PLAY and the race that starts must all stay with the quick race.
    TapAll({"menu.play", "modes.quickrace", "modes.knockout"});
    EXPECT_TRUE(Shows(KnockoutIsLocked)) << "the tap says that it did not choose the knockout";
    const ModeSelectionScreen& modes = *MainMenuUIHandler::Instance->panelsType.modesScreen;
    EXPECT_TRUE(modes.quickRaceBtn.selectedState->IsActiveSelf());
    EXPECT_EQ(TextOf("modes.quickrace.chosen"), "QUICK RACE") << "beside PLAY";
    EXPECT_EQ(TextOf("modes.knockout.chosen"), "");
    // The screen goes with the menu scene.
    const int fee = modes.QuickRaceFee();
    TapAll({"modes.play"});
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    EXPECT_EQ(race.CurrentMode, Modes::QUICKRACE);
    EXPECT_EQ(game.TotalCoins, 1000 - fee);
}

TEST_F(CareerScreensTest, AnOldSaveGainsTheNewerModes) {
    // Cuts the save to its first four records. Opening the menu adds the three named below, and a
    // size of exactly 4 + 3 = 7 shows that none was added twice.
    game.NewModes.resize(4);
    OpenMenu();
    for (const GameModes mode : {GameModes::ELIMINATION, GameModes::LEADERBOARD, GameModes::SEASONPASS}) {
        EXPECT_TRUE(game.FindMode(mode));
    }
    EXPECT_EQ(game.NewModes.size(), 7u);
}

TEST_F(CareerScreensTest, AnArmedSaveWithoutTheSeasonPassRecordGainsItWhenItsEventIsBegun) {
    SetCareer(11, Rookie);
    saved.isSeasonPassEvent = true;
    OpenMenu();
    // Erased after OpenMenu, because opening the menu would put the record back and the season
    // pass would have nothing to repair.
    std::erase_if(game.NewModes, [](const auto& mode) { return mode->gameMode == GameModes::SEASONPASS; });
    TapAll({"menu.seasonpass"});
    EXPECT_EQ(State(), SEASONPASS);
    ASSERT_TRUE(game.FindMode(GameModes::SEASONPASS));
    EXPECT_EQ(game.CurrentGameModeStats, game.FindMode(GameModes::SEASONPASS));
    // The new record starts at its own first level, while the career's record keeps its 11. A
    // mix-up of the two would show in one of these numbers.
    EXPECT_EQ(game.CurrentGameModeStats->TotalLevelUnlocked, 1);
    EXPECT_EQ(game.NewModes[0]->TotalLevelUnlocked, 11);
}

TEST_F(CareerScreensTest, TheListOpensOnTheNewestLevelWithItsCupInView) {
    OpenMenu();
    TapAll({"menu.play"});
    // These are the first and last level of each cup, counted from zero, so both sides of every
    // cup border are tried. TotalLevelUnlocked is a count: for newest = 9 it is 10, level 9 can be
    // tapped and level 10 cannot.
    for (const int newest : {0, 9, 10, 19, 20, 29, 30, 39, 40, 49}) {
        SCOPED_TRACE(newest);
        game.NewModes[0]->TotalLevelUnlocked = newest + 1;
        TapAll({"modes.play"});
        RunFor(0.5f);
        const auto& level = Shared<CampaignModeDetails>().LevelsData[newest];
        EXPECT_EQ(TextOf("levels.reward"), std::to_string(level.levelCashReward));
        EXPECT_EQ(TextOf("levels.track"), Shared<TracksDescriptions>().TracksProfiles[level.TrackNumber()].TrackName);
        EXPECT_TRUE(CanTap(fmt::format("levels.level{}", newest)));
        EXPECT_FALSE(CanTap(fmt::format("levels.level{}", newest + 1)));
        Tap("levels.back");
    }
}

TEST_F(CareerScreensTest, ALevelNeedsABikeOfItsClassAndFuel) {
    // With 21 levels open the newest is index 20, the first of the State cup, and the player has
    // no bike of that class. The gate must lead to the garage without changing the mode.
    SetCareer(21, CategoryClass::State);
    saved.isSeasonPassEvent = true;
    OpenMenu();
    TapAll({"menu.play", "modes.play", "levels.play"});
    EXPECT_THAT(TextOf("gate.text"), testing::HasSubstr("bike of Class State"));
    TapAll({"gate.continue"});
    EXPECT_EQ(State(), GARAGE);
    EXPECT_EQ(race.gameMode, GameModes::CAMPAIGN);

    MainMenuUIHandler& menu = *MainMenuUIHandler::Instance;
    menu.OpenLevelSelectionPanel();
    menu.panelsType.levelsScreen->SelectLevel(10);
    TapAll({"levels.play", "gate.close"});
    // Level 10 was stopped at the gate for its bike, but level 9 is the last of the Rookie cup and
    // passes it. With the tank emptied, the popup can then only be about fuel.
    menu.panelsType.levelsScreen->SelectLevel(9);
    FuelSystemManager::Instance->SubtractFuel(saved.Fuel);
    TapAll({"levels.play"});
    EXPECT_EQ(State(), POPUP);

    menu.Back();
    // One unit is the price of a start, so the saved fuel is back at 0 once the level is played.
    FuelSystemManager::Instance->RewardFuel(1);
    menu.panelsType.levelsScreen->SelectLevel(9);
    TapAll({"levels.play"});
    EXPECT_EQ(Saved<GameSaveData>().Fuel, 0);
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    EXPECT_EQ(race.CurrentLevel, 9);
}

TEST_F(CareerScreensTest, OnlyACupsFirstTrophyArmsTheSeasonPass) {
    // Each row gives the length of the record, the levels won in it, the trophies before and
    // after, and whether the event is armed. The loop does not clear isSeasonPassEvent itself, so
    // the row that arms it stands last.
    const struct {
        int flags, levels, trophiesBefore, trophies;
        bool isArmed;
    } cases[] = {// A record that an old save left empty has won nothing.
                 {0, 0, 0, 0, false},
                 {LevelsPerCup, 9, 0, 0, false},
                 {LevelsPerCup, 10, 1, 2, false},
                 {LevelsPerCup, 10, 0, 1, true}};
    SetCareer(20, Amateur);
    OpenMenu();
    for (const auto& [flags, levels, trophiesBefore, trophies, isArmed] : cases) {
        SCOPED_TRACE(levels);
        game.AmateurTrophies = {std::vector<bool>(flags), trophiesBefore};
        // With no flags there are also no levels to fill, so fill_n writes nothing into the empty
        // record.
        std::fill_n(game.AmateurTrophies.level->begin(), levels, true);
        TapAll({"menu.licence"});
        RunFor(2.5f);
        EXPECT_EQ(TextOf("licence.to"), "SEMI PRO");
        EXPECT_FLOAT_EQ(Scenes::FindFirst<LicenseUpgradationScreen>()->licenseFiller->fillAmount, levels / 10.0f);
        EXPECT_EQ(game.AmateurTrophies.Trophies, trophies);
        EXPECT_EQ(saved.isSeasonPassEvent, isArmed);
        // A cup won a second time fills the bar, but there is no event to enter.
        EXPECT_EQ(CanTap("licence.seasonpass"), isArmed);
        // Goes past the button to the handler, which must refuse by itself: without an armed event
        // the licence screen stays open.
        MainMenuUIHandler::Instance->OpenseasonPassRace();
        EXPECT_EQ(State(), isArmed ? SEASONPASS : LICENSE_UPGRADATION);
        Tap(isArmed ? "seasonpass.back" : "licence.close");
    }

    // The event armed by the last row is dropped when the licence screen opens with the top
    // licence.
    saved.licenseCategory = GameSaveData::TopLicense;
    TapAll({"menu.licence"});
    EXPECT_FALSE(saved.isSeasonPassEvent);
}

TEST_F(CareerScreensTest, ABracketThatWasLeftGoesOnAsADuelWithItsOwnRiders) {
    SetCareer(11, Rookie);
    saved.isSeasonPassEvent = true;
    OpenMenu();
    TapAll({"menu.seasonpass", "seasonpass.back"});
    const auto& bracket = Shared<SeasonpassSaveStatus>();
    // Copied, because bracket refers to the live record, which the match below changes.
    const std::string rival = bracket.groupA.quarterFinals[1].Name;

    // A career level and its gate leave career choices behind in race. The match begun afterwards
    // must still be a duel against the rider from the bracket.
    TapAll({"menu.play", "modes.career", "modes.play", "levels.level10", "levels.play", "gate.continue"});
    Scenes::FindFirst<SeasonPassScreen>()->PlaySeasonpass();
    // Starting the player's match also settles others: quarter-finalists 2 and 3 meet, and one of
    // them takes semi-final place 1.
    EXPECT_THAT(bracket.groupB.semiFinals[1].Name,
                testing::AnyOf(bracket.groupB.quarterFinals[2].Name, bracket.groupB.quarterFinals[3].Name));
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    EXPECT_TRUE(race.IsDualRace());
    EXPECT_EQ(Tracker(1).playerName, rival);
}

TEST_F(CareerScreensTest, ATitleRaisesTheLicenceOnlyAsFarAsTheCareerHasCome) {
    using CategoryClass::World;
    OpenMenu();
    SeasonPassScreen& bracket = *Scenes::FindFirst<SeasonPassScreen>();
    // Sets up the moment after the final, so that PlaySeasonpass hands out the title without the
    // earlier rounds being ridden.
    bracket.isGameplay = true;
    bracket.SeasonPassMatch = MatchType::CHAMPION;
    // The expected licence matches the number of finished cups: (15 - 1) / 10 = 1, (45 - 1) / 10 =
    // 4 and (51 - 1) / 10 = 5.
    for (const auto& [unlocked, cup, licence] : {std::tuple{15, Amateur, 1}, {45, World, 4}, {51, World, 5}}) {
        SetCareer(unlocked, cup);
        bracket.PlaySeasonpass();
        EXPECT_EQ(game.currentCup, cup);
        EXPECT_EQ(saved.licenseCategory, licence);
    }
}

TEST_F(CareerScreensTest, TheCabinetBuildsEmptyRecordsAndShowsWhatIsWon) {
    SetCareer(15, Amateur);
    // An emptied record has no flags at all. OpenMenu must give it ten again before the cabinet or
    // TrophieProgress reads it.
    game.RookieTrophies = game.AmateurTrophies = game.StateTrophies = {};
    game.WorldTrophies.Trophies = 3;
    OpenMenu();
    EXPECT_THAT(*game.AmateurTrophies.level, testing::ElementsAre(0, 1, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(game.RookieTrophies.TrophieProgress(), 0);

    TapAll({"menu.trophies"});
    EXPECT_THAT(Column("trophies.count"), testing::ElementsAre("01", "01", "00", "00", "03"));
    // As many locks as there are cups at 00. The three World trophies show although the career has
    // only come as far as Amateur.
    EXPECT_EQ(Column("trophies.lock").size(), 2u);
}

}  // namespace
}  // namespace kd
