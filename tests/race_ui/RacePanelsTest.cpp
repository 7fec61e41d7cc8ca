/*
 * Builds the race screens on bare canvases, drives them through game states, events and taps, and
 * reads the result back from the widgets' text. The fixture spawns one controller and holds the
 * shared race data, and a test adds just the panels it needs. Shared objects carry the mode, level
 * and objective, so these must be set before the state change or event that makes a panel read
 * them. Timings are checked by running the clock for a set span.
 */
#include "content/screens/race/RaceInterface.h"
#include "content/screens/race/RaceScreens.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/TracksDescriptions.h"
#include "menus/MainMenuUIHandler.h"
#include "progression/BikeUpgradeTutorial.h"
#include "race/GameObjectives.h"
#include "race_ui/LoadingPanels.h"
#include "race_ui/ManagerPanel.h"
#include "support/PlayerDataTest.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

/// The controller with only the canvases that a test gives it.
class RacePanelsTest : public WidgetTest<PlayerDataTest> {
protected:
    static void SetObjective(ObjectiveType type) {
        // Replaces the whole list, so the new objective is the sole active one.
        Shared<GameObjectives>().ActiveObjectives = {std::make_shared<LevelObjective>(Objective{.Type = type})};
    }
    // The panel hangs under the controller's object. The frames after the build let it start up
    // before a test raises an event it should hear.
    ManagerPanel& NewManagerPanel(bool tapToContinue) {
        ManagerPanel* panel = nullptr;
        Scenes::Build([&] { panel = &BuildManagerPanel(ui.Object(), tapToContinue); });
        Frames();
        return *panel;
    }

    GameplayUIManager& ui = Spawn<GameplayUIManager>();
    GameplayData& race = Shared<GameplayData>();
};

TEST_F(RacePanelsTest, AResultStaysUpThroughThePodiumAndNoFurther) {
    ui.LevelCompletePanel = NewCanvas();
    ui.LevelFailPanel = NewCanvas();
    ui.PausedPanel = NewCanvas();
    ui.ChangeGameState(GameState::LEVELCOMPLETE);
    ui.ChangeGameState(GameState::LEVELCOMPLETE_PODIUM);
    EXPECT_TRUE(ui.LevelCompletePanel->IsEnabled());
    EXPECT_FALSE(ui.LevelFailPanel->IsEnabled() || ui.PausedPanel->IsEnabled());
    // lastState still names the result, although the podium state came after it.
    EXPECT_EQ(MainMenuUIHandler::lastState, GameState::LEVELCOMPLETE);
    ui.ChangeGameState(GameState::CUTSCENE);
    EXPECT_FALSE(ui.LevelCompletePanel->IsEnabled());
}

TEST_F(RacePanelsTest, TheLightsCountDown) {
    ui.GameplayControlPanel = canvas;
    Scenes::Build([&] { race_screens::BuildCountdown(ui); });
    int step = 0;
    // One string per step: the counter's text, then a mark for each of the six lights. The first
    // light stays on for steps one to four while the second mark walks right, so step 3 reads "1
    // x..x..". On GO the first goes out and the last stands alone.
    for (const char* expected : {"3 xx....", "2 x.x...", "1 x..x..", "0 x...x.", "GO .....x"}) {
        ui.CountDownLight.UpdateLight(++step);
        std::string seen = ui.CountDownLight.Counter->text + ' ';
        for (const auto& light : ui.CountDownLight.Light_Reference) seen += light->IsActiveSelf() ? 'x' : '.';
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(RacePanelsTest, TheCardNamesTheStageAndShowsEveryTipBeforeTheIntro) {
    race.gameMode = Shared<GameData>().CurrentGameModeStats->gameMode = GameModes::CAMPAIGN;
    race.CurrentLevel = 23;
    race.CurrentAnalyticsTrophieCup = CategoryClass::State;
    Scenes::Build([&] { race_screens::BuildLoadingCards(ui); });
    Frames();
    const TrackNames track = Shared<CampaignModeDetails>().LevelsData[23].TrackName;
    EXPECT_EQ(TextOf("loading.cup") + ", " + TextOf("loading.stage"), "STATE CUP, STAGE 4");
    EXPECT_EQ(TextOf("loading.track"), ToUpper(Shared<TracksDescriptions>().TracksProfiles[int(track)].TrackName));

    const auto& tips = Scenes::FindFirst<PreparingAssets_Loading>()->loadingText;
    std::vector<std::string> seen;
    const double start = Time::RealNow();
    RunUntil(
        [&] {
            // The state is looked at before the text, so nothing shown after the intro has begun
            // is recorded.
            if (GameStateController::Instance->GetGameState() == GameState::CUTSCENE) return true;
            // A tip is noted when the text changes, not on each frame, which makes the list
            // comparable with loadingText in order and length.
            if (seen.empty() || seen.back() != TextOf("loading.tip")) seen.push_back(TextOf("loading.tip"));
            return false;
        },
        10);
    EXPECT_EQ(seen, tips);
    // Half a second for each tip and 1.5 seconds besides: four tips would take 3.5 seconds.
    EXPECT_NEAR(Time::RealNow() - start, 1.5 + double(tips.size()) / 2, 0.1);

    Shared<GameData>().CurrentGameModeStats->gameMode = GameModes::CHAMPIONSHIP;
    // Entering LOADING again refills the card already built, now for the other mode.
    ui.ChangeGameState(GameState::LOADING);
    EXPECT_EQ(TextOf("loading.cup") + ", " + TextOf("loading.stage"), "CHAMPIONSHIP, POSITION BASED REWARD");
    EXPECT_EQ(LoadingScreenContent::GetMappedLevel(50), 10);
    EXPECT_EQ(LoadingScreenContent::GetMappedLevel(51), -1);
}

TEST_F(RacePanelsTest, ABriefingIsTypedAndClosesItselfButNotInAnEliminationSeries) {
    // Fifty letters make the typing speed easy to check: about 25 after half a second means 50 a
    // second, so the text is full after one second and gone by 1.1.
    NewManagerPanel(false).knockoutText = std::string(50, 'k');
    SetObjective(ObjectiveType::KnockoutRace);
    race.gameMode = GameModes::ELIMINATION;
    Shared<OnCutSceneStarted>().InvokeEvent({});
    EXPECT_FALSE(Shared<Ui>().FindWidget("manager.message"));

    race.gameMode = GameModes::KNOCKOUT;
    Shared<OnCutSceneStarted>().InvokeEvent({});
    RunFor(0.5f);
    EXPECT_NEAR(double(TextOf("manager.message").size()), 25, 1);
    RunFor(0.6f);
    EXPECT_FALSE(Shared<Ui>().FindWidget("manager.message"));
}

TEST_F(RacePanelsTest, TheFifthTapCompletesTheUpgradeTutorial) {
    ManagerPanel& panel = NewManagerPanel(true);
    // Count gives a reference to a running tally, so both must be taken before the taps and are
    // read after them.
    const int& steps = Count(BikeUpgradeTutorial::OnBikeUpdgradeTutorialStepUpdate);
    const int& completions = Count(BikeUpgradeTutorial::OnBikeUpdgradeTutorialComplete);
    panel.Object().Get<Canvas>().SetEnabled(true);
    panel.ShowBikeUpgradeMessageBox({0, "Welcome"}, "Press the plus", true);
    // Two taps more than needed. Four taps report a step, the fifth reports completion, and the
    // last two must report nothing.
    for (int tap = 0; tap < 7; ++tap) Tap({640, 100});
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace kd
