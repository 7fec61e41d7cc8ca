/*
 * Moves a finger over an on-screen stick and checks its output and the place of its background in
 * the fixed, dynamic and following modes. Finger positions are in pixels with y growing downwards,
 * while the output and the anchored positions have y growing upwards.
 */
#include "bike/arcade/JoystickScript.h"
#include "platform/ui/Image.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using Mode = JoystickScript::JoystickModeEnum;

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// A stick of radius 50 in the middle of an area of 400 by 400 pixels, at the top left of the screen.
class JoystickScriptTest : public WidgetTest<> {
protected:
    JoystickScriptTest() {
        area.Place(anchor::TopLeft, Vec2(0), Vec2(400));
        background.Place(anchor::Center, Vec2(0), Vec2(100));
        handle.Place(anchor::Center, Vec2(0), Vec2(40));
    }

    Vec2 PushTo(Vec2 pixel) {
        Finger(TouchPhase::Moved, pixel);
        return stick.Output;
    }

    // These are initialised in the order written, before the constructor's body runs, and each
    // rectangle is the parent of the next, so the order must stay.
    RectTransform& area = AddRect(canvas.Object(), "stick");
    RectTransform& background = AddRect(area.Object(), "Background");
    RectTransform& handle = AddRect(background.Object(), "Handle");
    Image& knob = handle.Object().Add<Image>();
    JoystickScript& stick = area.Object().Add<JoystickScript>();
};

TEST_F(JoystickScriptTest, AFixedStickScalesBetweenItsZonesSnapsAndSpringsBack) {
    // Five pixels from the centre at (200, 200) is a tenth of the radius, too little to count as a
    // push.
    Finger(TouchPhase::Began, {205, 200});
    EXPECT_FALSE(stick.IsWorking);
    EXPECT_EQ(knob.color, stick.pressedColor);
    // The push is 30 / 50 = 0.6 of the radius. A dead zone of 0.2 turns that into (0.6 - 0.2) /
    // 0.8 = 0.5.
    EXPECT_THAT(PushTo({230, 200}), IsAbout(0.5, 0));
    EXPECT_THAT(PushTo({200, 20}), IsAbout(0, 1));
    EXPECT_THAT(handle.anchoredPosition, IsAbout(0, 50));
    EXPECT_THAT(background.anchoredPosition, IsAbout(0, 0));

    stick.directions = 4;
    stick.vectorMode = true;
    // The finger is 20 left and 10 down. Of four directions left is the nearest, and vector mode
    // gives it full length however short the push.
    EXPECT_THAT(PushTo({180, 210}), IsAbout(-1, 0));

    Finger(TouchPhase::Ended, {180, 210});
    EXPECT_THAT(stick.Output, IsAbout(0, 0));
    EXPECT_THAT(handle.anchoredPosition, IsAbout(0, 0));
    EXPECT_EQ(knob.color, colors::White);
}

TEST_F(JoystickScriptTest, ADynamicStickComesToTheFingerAndStaysThere) {
    stick.joystickMode = Mode::Dynamic;
    Finger(TouchPhase::Began, {100, 300});
    EXPECT_FALSE(stick.IsWorking);
    EXPECT_THAT(PushTo({300, 300}), IsAbout(1, 0));
    // The first touch was 100 left of the centre and 100 below it, and the long push since has not
    // moved the background.
    EXPECT_THAT(background.anchoredPosition, IsAbout(-100, -100));

    const auto& mover =
        Spawn<PlayerScript>([&](PlayerScript& added) { added.joystickMove = added.joystickLook = stick; });
    RunFor(1);
    EXPECT_NEAR(mover.Object().Position().x, 10, 0.4f);
    EXPECT_GT(mover.Object().Up().x, 0.99f);

    Finger(TouchPhase::Ended, {300, 300});
    EXPECT_THAT(background.anchoredPosition, IsAbout(0, 0));
}

TEST_F(JoystickScriptTest, AFollowingStickIsDraggedAlongAsFarAsItsAreaReaches) {
    stick.joystickMode = Mode::Following;
    Finger(TouchPhase::Began, {100, 200});
    PushTo({300, 200});
    // The finger is 100 right of the centre and the stick trails it by its radius, 100 - 50 = 50.
    EXPECT_THAT(background.anchoredPosition, IsAbout(50, 0));
    EXPECT_THAT(PushTo({220, 200}), IsAbout(-0.5, 0));
    PushTo({900, 200});
    // The centre stops where the stick's edge meets the area's edge, 200 - 50 = 150, though the
    // finger is far outside.
    EXPECT_THAT(background.anchoredPosition, IsAbout(150, 0));
}

}  // namespace
}  // namespace kd
