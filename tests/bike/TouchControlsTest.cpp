/*
 * Feeds taps and finger phases to on-screen controls and reads the click counts and values that
 * result. The buttons affect one another through the static flag touchable, while the slider is
 * tied to its controller by the pressed and released events.
 */
#include "bike/TouchControls.h"
#include "bike/spare/SteerController.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using TouchControlsTest = WidgetTest<>;

TEST_F(TouchControlsTest, OnlyAnExclusiveButtonRefusesATapThatFollowsHardOnAnother) {
    auto& first = Put<MultiTouchControlButton>({0, 0, 100, 100});
    auto& exclusive = Put<MultiTouchControlButton>({100, 0, 100, 100});
    exclusive.multiTouchable = false;
    const int &firstClicks = Count(first.clicked), &exclusiveClicks = Count(exclusive.clicked);
    Tap({50, 50});
    Tap({50, 50});
    // No time has passed since the last tap, so this one is refused; the same tap counts after 0.1
    // s.
    Tap({150, 50});
    EXPECT_EQ(firstClicks, 2);
    EXPECT_EQ(exclusiveClicks, 0);

    RunFor(0.1f);
    Tap({150, 50});
    EXPECT_EQ(exclusiveClicks, 1);
    // The static flag outlives the button, which goes straight after its own tap, so it must be
    // true again by the next frame.
    exclusive.Object().Destroy();
    Frames();
    EXPECT_TRUE(MultiTouchControlButton::touchable) << "its timer died with it";
}

TEST_F(TouchControlsTest, ASteeringSliderSpringsBackWhenItIsLetGo) {
    auto& slider = Put<Slider>();
    slider.minValue = -1;
    auto& controller = slider.Object().Add<SteerController>();
    controller.steerSlider = slider;
    slider.pressed.Subscribe(controller, [&] { controller.OnSteer(true); });
    slider.released.Subscribe(controller, [&] { controller.OnSteer(false); });
    Finger(TouchPhase::Began, {75, 50});
    // On a range from -1 to 1, three quarters of the way along is -1 + 0.75 * 2 = 0.5.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    Finger(TouchPhase::Ended, {75, 50});
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace kd
