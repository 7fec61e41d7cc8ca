/*
 * Checks the fade of a full image, started by the camera system's trigger. The first argument
 * picks a reveal (true) or a cover (false); the second marks the last fade, after which the object
 * is switched off.
 */
#include "menus/widgets/FadeHandler.h"
#include "platform/ui/Image.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using MenuWidgetsTest = WidgetTest<>;

TEST_F(MenuWidgetsTest, EachFadeStartsFromItsOwnBeginningAndARevealTakesSevenTenthsOfASecond) {
    auto& image = Put<Image>();
    image.color.a = 0.5f;
    image.Object().Add<FadeHandler>();
    CinematicCameraSystem::FadeScreenTrigger.Raise(false, false);
    EXPECT_EQ(image.color.a, 0) << "a cover starts from a clear screen";
    RunFor(0.2f);
    // 0.2 seconds at 1.4 a second make 0.28.
    EXPECT_NEAR(image.color.a, 0.28f, 0.03f);

    // Cut short by a reveal, which starts from a covered screen and clears it at 1.4 a second.
    CinematicCameraSystem::FadeScreenTrigger.Raise(true, false);
    // The reveal does not go on from 0.28 but jumps to fully covered.
    EXPECT_EQ(image.color.a, 1);
    // 1 / 1.4 is about 0.714 seconds: after 0.68 some 0.05 of the cover is left, after 0.73 none.
    RunFor(0.68f);
    EXPECT_GT(image.color.a, 0);
    RunFor(0.05f);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_TRUE(image.Object().IsActive());

    CinematicCameraSystem::FadeScreenTrigger.Raise(false, true);
    RunFor(0.8f);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_FALSE(image.Object().IsActive()) << "the last fade turns it off";
}

}  // namespace
}  // namespace kd
