#include "menus/widgets/FadeHandler.h"
#include "platform/ui/Image.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using MenuWidgetsTest = WidgetTest<>;

TEST_F(MenuWidgetsTest, ANewFadeTakesOverFromTheOneThatIsRunning) {
    auto& image = Put<Image>();
    image.color.a = 0;
    image.Object().Add<FadeHandler>();
    CinematicCameraSystem::FadeScreenTrigger.Raise(false, true);
    RunFor(0.2f);
    const float covered = image.color.a;
    EXPECT_NEAR(covered, 0.28f, 0.03f);
    CinematicCameraSystem::FadeScreenTrigger.Raise(true, false);
    // The reveal goes on from there, with no frame darker than the last.
    for (int frame = 0; frame < 6; ++frame) {
        const float before = image.color.a;
        Frames();
        EXPECT_LE(image.color.a, before) << frame;
    }
    EXPECT_NEAR(image.color.a, covered - 0.14f, 0.03f);
    RunFor(1);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_TRUE(image.Object().IsActive());
}

}  // namespace
}  // namespace kd
