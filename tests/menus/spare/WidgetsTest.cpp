/*
 * Tries out menu widgets one at a time, by tapping them or calling them and then letting time run:
 * buttons that lock, a grid that scales its cells and a shine that crosses a button.
 */
#include "menus/spare/ButtonTap.h"
#include "menus/spare/Effects.h"
#include "menus/spare/ResponsiveGridManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using MenuWidgetsTest = WidgetTest<>;

TEST_F(MenuWidgetsTest, AGenericTapActsOnceAndStaysLockedUntilTheStateChanges) {
    auto& button = Put<Button>();
    auto& tap = button.Object().Add<ButtonTap>();
    button.clicked.Subscribe(tap, &ButtonTap::OnClicked);
    // A reference to the running count, so the later checks see each new call.
    const int& actions = Count(tap.ButtonAction);
    // With time stopped, the action can only arrive if its delay runs on unscaled time.
    Time::SetScale(0);
    Tap({50, 50});
    Tap({50, 50});
    // Both taps come before the delayed action, which must then happen once and not twice.
    EXPECT_EQ(actions, 0);
    RunFor(1);
    EXPECT_EQ(actions, 1);

    // Not every change of state unlocks the button: LOADING leaves it locked, GARAGE frees it.
    Shared<OnGameStateChanged>().InvokeEvent(GameState::LOADING);
    EXPECT_FALSE(button.interactable);
    Shared<OnGameStateChanged>().InvokeEvent(GameState::GARAGE);
    EXPECT_TRUE(button.interactable);
}

TEST_F(MenuWidgetsTest, ARewardButtonLocksItsFellowsAndStaysLockedOnceCancelled) {
    auto& own = Put<Button>();
    auto& other = Put<Button>({200, 0, 100, 100});
    auto& lock = own.Object().Add<ClickBtnInteractable>();
    lock.RewrdBtn = {other};
    Frames();
    Tap({50, 50});
    // Cancelling does not free the fellow at once. It stays locked at 4.8 seconds and is free at
    // 5.2, while the button itself remains locked.
    lock.CancalBtnTrue();
    RunFor(4.8f);
    EXPECT_FALSE(other.interactable);
    RunFor(0.4f);
    EXPECT_TRUE(other.interactable);
    EXPECT_FALSE(own.interactable);
}

TEST_F(MenuWidgetsTest, AGridScalesItsCellsForTheScreensThatItKnows) {
    // The cells start at 100. 1920 by 1080 is 16:9 and doubles them, 1440 by 1080 is 4:3 and
    // halves them, and 2400 by 1080 is neither, so it keeps 100 and logs the one line counted
    // below.
    for (const auto& [width, cell] : {std::pair(1920, 200.0f), {1440, 50.0f}, {2400, 100.0f}}) {
        Shared<Device>().screenSize = {width, 1080};
        auto& grid = Put<GridLayout>();
        auto& responsive = grid.Object().Add<ResponsiveGridManager>();
        responsive.Multiplier16_9 = 2;
        responsive.Multiplier4_3 = 0.5f;
        Frames();
        EXPECT_EQ(grid.cellSize, Vec2(cell)) << width;
    }
    EXPECT_EQ(Logged("some New aspect ratio"), 1);
}

TEST_F(MenuWidgetsTest, AShineCrossesItsButtonAndParksOutsideIt) {
    auto& effect = Put<ButtonShineEffect>({0, 0, 300, 60});
    effect.targetObject = effect.Object().Get<RectTransform>();
    effect.shineImage = Put<Image>(effect.Object(), {0, 0, 40, 60}).Object().Get<RectTransform>();
    effect.PlayShineEffect();
    RunFor(1.9f);
    // Near the end of the crossing, which takes about two seconds, the shine has come to the
    // button's full width of 300. Then it parks at -40, its own width to the left.
    EXPECT_NEAR(effect.shineImage->anchoredPosition.x, 300, 1);
    RunFor(0.2f);
    EXPECT_EQ(effect.shineImage->anchoredPosition.x, -40);
}

}  // namespace
}  // namespace kd
