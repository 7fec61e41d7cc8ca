/*
 * Checks where the menu leads as it opens and what becomes of the tutorial there. Each test sets
 * the race, the tutorial or the fuel first and opens the menu afterwards, because the menu acts on
 * them while starting up.
 */
#include "support/MenuTest.h"

namespace kd {
namespace {

using enum GameState;

class MenuStartUpTest : public MenuTest {
protected:
    // Flags and step must be in place before OpenMenu, which already acts on them.
    void ResumeTutorialAt(int step) {
        game.IsTutorial = game.IsMenuTutorial = true;
        game.TutorialStepCount = step;
        OpenMenu();
    }
};

TEST_F(MenuStartUpTest, ARaceLeadsBackToTheScreenOfItsMode) {
    // A wanted upgrade goes before the mode's own screen, as the first and fifth rows show.
    // Without a race behind it, the campaign opens the main menu.
    const struct {
        GameModes mode;
        ObjectiveType objective;
        bool wasRaced, wantsUpgrades;
        GameState screen;
    } routes[] = {
        {GameModes::CAMPAIGN, ObjectiveType::FinishTheRace, true, true, Upgrade},
        {GameModes::CAMPAIGN, ObjectiveType::FinishTheRace, true, false, LEVEL_SELECTION},
        {GameModes::CAMPAIGN, ObjectiveType::FinishTheRace, false, false, MAIN_MENU},
        {GameModes::KNOCKOUT, ObjectiveType::KnockoutRace, true, false, MODE_SELECTION},
        {GameModes::KNOCKOUT, ObjectiveType::KnockoutRace, true, true, Upgrade},
        {GameModes::SEASONPASS, ObjectiveType::DuelRace, true, false, MODE_SELECTION},
        {GameModes::CHAMPIONSHIP, ObjectiveType::FinishTheRace, true, false, MAIN_MENU},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(NameOf(route.mode));
        SetUpRace(route.mode, route.objective, 1);
        race.IsGameplay = route.wasRaced;
        race.IsShowUpgradePanel = route.wantsUpgrades;
        Scenes::Load("New_UI");
        // A fatal failure inside AwaitMenu ends only that function; the macro ends this test as
        // well.
        ASSERT_NO_FATAL_FAILURE(AwaitMenu(route.screen));
        // A flag left set would send the next opening of the menu to the same screen again.
        EXPECT_FALSE(race.IsGameplay || race.IsShowUpgradePanel) << "they lead there only once";
    }
}

TEST_F(MenuStartUpTest, ATutorialRaceThatWasLeftIsNotRunAgain) {
    ResumeTutorialAt(2);
    EXPECT_FALSE(race.IsTutorial);
    // The flag must be gone from the save too, not just from the running race.
    EXPECT_FALSE(Saved<GameData>().IsTutorial);
}

TEST_F(MenuStartUpTest, TheGarageOrTheModesEndTheTutorialsMenuSteps) {
    for (const auto& [button, lastStep] : {std::pair{"menu.garage", 7}, {"menu.play", 6}}) {
        ResumeTutorialAt(5);
        // Opening the menu at step 5 already moves the count to 6. The garage then adds one more,
        // while the modes leave it.
        EXPECT_EQ(game.TutorialStepCount, 6);
        EXPECT_TRUE(race.IsTutorial);
        TapAll({button});
        EXPECT_EQ(game.TutorialStepCount, lastStep);
        EXPECT_FALSE(game.IsTutorial || game.IsMenuTutorial || race.IsTutorial);
    }
}

TEST_F(MenuStartUpTest, TheTutorialIsRiddenAgainOnlyWithFuel) {
    saved.Fuel = 0;
    OpenMenu();
    TapAll({"menu.settings", "settings.tutorial"});
    EXPECT_EQ(State(), POPUP);
    EXPECT_FALSE(race.IsTutorial) << "the next race is an ordinary one";

    // The popup sells the fuel; the way through the settings has to be gone again, since the
    // purchase alone starts no race.
    TapAll({"fuel.buy", "menu.settings", "settings.tutorial"});
    // The advice stays empty until the tutorial is under way, which may take up to 40 seconds.
    ASSERT_TRUE(RunUntil([] { return !TextOf("tutorial.advice").empty(); }, 40));
    EXPECT_EQ(race.CurrentLevel, 0);
}

}  // namespace
}  // namespace kd
