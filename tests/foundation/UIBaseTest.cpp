/*
 * Drives a UIBase panel through the shared state and coin channels and checks when it opens and
 * closes, which clip events it fires and how it loads a scene. CountingScreen counts openings
 * through the EnableVfx override, and the fixture binds the panel to SHOP, so any other state
 * closes it.
 */
#include "foundation/UIBase.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

struct CountingScreen : UIBase {
    int openings = 0;
    void EnableVfx() override { ++openings; }
};

class UIBaseTest : public EngineTest {
protected:
    CountingScreen& screen = Spawn<CountingScreen>([](CountingScreen& shop) {
        shop.PanelUIState = GameState::SHOP;
        shop.CoinsAmountText = shop.Object().Add<Text>();
    });
    OnGameStateChanged& states = Shared<OnGameStateChanged>();
};

TEST_F(UIBaseTest, OpensForItsStateAndOnlyAnAnimatedPanelOpensAgain) {
    states.InvokeEvent(GameState::SHOP);
    // The repeated SHOP does not open a plain panel again, yet it still brings the scale back to
    // 1.
    Time::SetScale(0);
    states.InvokeEvent(GameState::SHOP);
    EXPECT_EQ(screen.openings, 1);
    EXPECT_EQ(Time::Scale(), 1);

    screen.Animated = true;
    states.InvokeEvent(GameState::SHOP);
    EXPECT_EQ(screen.openings, 2);
    states.InvokeEvent(GameState::GARAGE);
    EXPECT_FALSE(screen.isActive);

    screen.SetEnabled(false);
    states.InvokeEvent(GameState::SHOP);
    EXPECT_FALSE(screen.isActive);
}

TEST_F(UIBaseTest, ClipEventsFireForwardWhenOpeningAndBackwardWhenClosing) {
    std::vector<int> fired;
    // The delays differ so that an event fired too early or late would show. Three frames per cue
    // outlast the longest delay, 2.
    screen._Events = {{.frames_delay = 2}, {.frames_delay = 0}, {.frames_delay = 1}};
    for (int i = 0; i < 3; ++i) screen._Events[i].fun_evnt.Subscribe(*this, [&fired, i] { fired.push_back(i); });
    const auto passFourCues = [&] {
        // The fourth cue finds no event left and must fire nothing.
        for (int cue = 0; cue < 4; ++cue) {
            screen.Animation_Trigger();
            Frames(3);
        }
    };
    states.InvokeEvent(GameState::SHOP);
    passFourCues();
    states.InvokeEvent(GameState::GARAGE);
    // Closing counts down, so it starts from the last index.
    screen.trigger_index = 2;
    passFourCues();
    EXPECT_THAT(fired, testing::ElementsAre(0, 1, 2, 2, 1, 0));
}

TEST_F(UIBaseTest, KeepsItsCoinsCurrentAndLoadsASceneWhilePaused) {
    Shared<GameData>().TotalCoins = 12345;
    Shared<OnCoinsUpdated>().InvokeEvent();
    EXPECT_EQ(screen.CoinsAmountText->text, "12,345");

    Scenes::Register(3, "Tarmix_Gameplay", [](Scene&) {});
    Time::SetScale(0);
    screen.LoadScene(Scene_Type::Tarmix_Gameplay, 0.5f);
    // With time stopped, the 0.5 s delay must run in real time: 0.45 s is too short, 0.65 s is
    // enough.
    RunFor(0.45f);
    EXPECT_NE(Scenes::Active().BuildIndex(), 3);
    RunFor(0.2f);
    EXPECT_EQ(Scenes::Active().BuildIndex(), 3);
}

}  // namespace
}  // namespace kd
