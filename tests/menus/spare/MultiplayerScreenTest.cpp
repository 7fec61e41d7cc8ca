/*
 * Checks the search for an opponent on a screen assembled by hand. Broadcast game states open and
 * leave the screen, and Watch lets time pass while it records the portraits, until the start
 * button appears or the time is up.
 */
#include "menus/spare/MultiplayerScreen.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

class MultiplayerScreenTest : public EngineTest {
protected:
    // The panel's state is POPUP, so broadcasting that state opens the screen and another one
    // leaves it.
    static void Build(MultiplayerScreen& added) {
        SceneObject& root = added.Object();
        added.PanelUIState = GameState::POPUP;
        added.SearchingOpponentLabel = root.AddChild("Label").Add<Text>();
        added.OpponentImage = root.AddChild("Portrait").Add<Image>();
        added.SearchingOpponentAnimator = root.AddChild("Spinner").Add<Animator>();
        added.StartLevelBtn = root.AddChild("Start");
        added.OpponentSprites = {Sprite::Lettering("A"), Sprite::Lettering("B")};
    }

    static void Broadcast(GameState state) { Shared<OnGameStateChanged>().InvokeEvent(state); }
    /// Adds each new portrait to `seen` until the start is offered.
    bool Watch(float seconds) {
        const auto look = [this] {
            const std::string& shown = screen.OpponentImage->sprite.lettering;
            // Only a change is recorded: a portrait that stays for many frames adds one letter,
            // and an empty lettering adds none.
            if (!seen.ends_with(shown)) seen += shown;
            return screen.StartLevelBtn->IsActive();
        };
        return RunUntil(look, seconds);
    }

    // Build runs while the test object is still under construction; being static, it touches none
    // of its members.
    MultiplayerScreen& screen = Spawn<MultiplayerScreen>(Build);
    std::string seen;
};

TEST_F(MultiplayerScreenTest, TheSearchResumesWhereItWasLeftEndsWithTheStartAndRunsOnlyOnce) {
    Broadcast(GameState::POPUP);
    EXPECT_EQ(screen.SearchingOpponentLabel->text, "SEARCHING FOR OPPONENT . . .");
    EXPECT_FALSE(Watch(4));
    Broadcast(GameState::MAIN_MENU);
    // Ten seconds away must not advance the search.
    EXPECT_FALSE(Watch(10));

    Broadcast(GameState::POPUP);
    // With the 4 seconds from before, the search ends within 9.5 seconds on the screen.
    ASSERT_TRUE(Watch(5.5f));
    // Strict alternation that begins with the second sprite: 15 to 19 pairs and perhaps one more
    // B, so 30 to 39 portraits.
    EXPECT_THAT(seen, testing::MatchesRegex("(BA){15,19}B?"));
    EXPECT_EQ(screen.SearchingOpponentLabel->text, " OPPONENT FOUND! ");
    EXPECT_FALSE(screen.SearchingOpponentAnimator->IsEnabled());

    // Opening the screen again after the search has ended must not withdraw the start.
    Broadcast(GameState::POPUP);
    EXPECT_TRUE(screen.StartLevelBtn->IsActive());
}

TEST_F(MultiplayerScreenTest, ASearchWithOnePortraitStillEnds) {
    // With a single sprite there is no other to change to, and the search must still come to its
    // end.
    screen.OpponentSprites.pop_back();
    Broadcast(GameState::POPUP);
    EXPECT_TRUE(Watch(10));
    EXPECT_EQ(seen, "A");
}

}  // namespace
}  // namespace kd
