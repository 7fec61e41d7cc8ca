/*
 * Checks where rectangles end up on the screen and what gets painted there. Positions are read
 * through the LiesAt matcher, which works on a component or a RectTransform alike. Painting is
 * judged from the triangles of an Overlay filled by the shared Ui, by summing their area weighted
 * by alpha. Screen size and inset are changed on shared objects within a test, and the next
 * reading must follow without a frame being run.
 */
#include "platform/render/Overlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

MATCHER_P4(LiesAt, x, y, width, height, "") {
    const Rect seen = arg.Object().template Get<RectTransform>().ScreenRect();
    *result_listener << fmt::format("lies at {} {} {} {}", seen.x, seen.y, seen.width, seen.height);
    // The four numbers are compared as one vector, so 0.1 bounds the combined error of position
    // and size.
    return glm::distance(Vec4(seen.Min(), seen.Size()), Vec4(x, y, width, height)) < 0.1f;
}

class LayoutTest : public WidgetTest<> {
protected:
    static Overlay Painted() {
        Overlay overlay;
        Shared<Ui>().Paint(overlay);
        return overlay;
    }

    /// The pixels that are painted within `region`, weighted by their alpha.
    static float Ink(Rect region = {0, 0, 1280, 720}) {
        const Overlay overlay = Painted();
        float ink = 0;
        for (std::size_t i = 0; i < overlay.Indices().size(); i += 3) {
            const auto at = [&](int corner) { return overlay.Vertices()[overlay.Indices()[i + corner]]; };
            const Vec2 u = at(1).position - at(0).position, v = at(2).position - at(0).position;
            // A triangle counts wholly or not at all, by its centre. A region should therefore
            // follow the edges of the painted shapes, or the sum will be off.
            if (!region.Contains(at(0).position + (u + v) / 3.0f)) continue;
            // Half the cross product is the triangle's area, and 765 is 3 * 255, so the factor is
            // the mean alpha of the corners. Two triangles covering 100 by 100 at alpha 51 give
            // 10000 * 0.2 = 2000.
            ink += std::abs(u.x * v.y - u.y * v.x) / 2 * float(at(0).color.a + at(1).color.a + at(2).color.a) / 765;
        }
        return ink;
    }
};

TEST_F(LayoutTest, ACanvasScalesWithTheScreenAndKeepsClearOfTheInset) {
    RectTransform& corner = AddRect(canvas.Object(), "corner");
    corner.Place(anchor::BottomRight, {-20, 10}, {100, 50});
    RectTransform& backdrop = AddRect(corner.Object(), "backdrop");
    backdrop.coversScreen = true;
    // Screen y runs down while the offset's y runs up: 1280 - 20 - 100 = 1160 and 720 - 10 - 50 =
    // 660.
    EXPECT_THAT(corner, LiesAt(1160, 660, 100, 50));

    // The smaller ratio to 1280 by 720 sets the scale. Here the height gives 2 and the width
    // 2.625, so everything doubles; at 640 by 480 the width gives 0.5.
    Shared<Device>().screenSize = {3360, 1440};
    EXPECT_THAT(corner, LiesAt(3120, 1320, 200, 100));
    Shared<Device>().screenSize = {640, 480};
    EXPECT_THAT(corner, LiesAt(580, 450, 50, 25));

    Shared<Device>().screenSize = {1280, 720};
    // The inset leaves 360 of the height, which halves the scale, and the corner is placed from
    // the bottom of what remains: 360 - 5 - 25 = 330. The backdrop ignores both the inset and its
    // small parent.
    Shared<Ui>().screenInset.bottom = 360;
    EXPECT_THAT(corner, LiesAt(1220, 330, 50, 25));
    EXPECT_THAT(backdrop, LiesAt(0, 0, 1280, 720));
}

TEST_F(LayoutTest, ScaleAndRotationApplyRoundThePivot) {
    auto& image = Put<Image>({100, 100, 40, 10});
    image.Object().SetLocalScale(Vec3(2));
    EXPECT_THAT(image, LiesAt(100, 100, 80, 20));
    image.Object().SetLocalEulerAngles({0, 0, 90});
    // The pivot stays at (100, 100) while the 80 by 20 box turns about it to stand upwards, from y
    // 100 to 20. ScreenRect gives the upright box round the result.
    EXPECT_THAT(image, LiesAt(100, 20, 20, 80));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
    auto& row = Put<LineLayout>({0, 0, 400, 60});
    row.spacing = 10;
    row.padding = Edges::Sides(20);
    auto& first = Put<Image>(row.Object(), {0, 0, 100, 20});
    auto& second = Put<Image>(row.Object(), {0, 0, 50, 40});
    // The children and their gap take 160 of the 360 inside the padding, and the spare 200 is
    // split evenly: 20 + 100 + 100 + 10 = 230.
    EXPECT_THAT(second, LiesAt(230, 10, 50, 40));

    // A flexible child takes up the spare room, so the others move to the start: 20 + 100 + 10 +
    // 50 + 10 = 190, leaving 190 before the right padding.
    AddRect(row.Object(), "rest").flex = 1;
    EXPECT_THAT(row.Object().Child(2).Get<RectTransform>(), LiesAt(190, 0, 190, 60));
    first.Object().SetActive(false);
    EXPECT_THAT(second, LiesAt(20, 10, 50, 40));
}

TEST_F(LayoutTest, AGridWrapsAndGrowsWithItsCells) {
    auto& grid = Put<GridLayout>({0, 0, 320, 0});
    grid.spacing = Vec2(10);
    grid.Object().Get<RectTransform>().fitHeight = true;
    for (int i = 0; i < 4; ++i) AddRect(grid.Object(), "cell");
    // Three cells of 100 with two gaps of 10 fill the 320 exactly, so a rounding error in the wrap
    // test would show here. The fourth cell starts a second row, making 210.
    EXPECT_THAT(grid, LiesAt(0, 0, 320, 210));
    EXPECT_THAT(grid.Object().Child(3).Get<RectTransform>(), LiesAt(0, 110, 100, 100));
}

TEST_F(LayoutTest, TextWrapsAtSpacesAndShrinksRatherThanSpill) {
    auto& label = Put<Text>({100, 100, 120, 30});
    label.text = "Brake before the bend";
    const Vec2 line = label.PreferredSize(120);
    // Without wrap the width passed in does not limit the result. The text must be wider than its
    // 120 box, or the shrinking below would go untested.
    ASSERT_GT(line.x, 200);
    const Overlay shrunk = Painted();
    for (const OverlayVertex& vertex : shrunk.Vertices()) EXPECT_NEAR(vertex.position.x, 160, 62);

    label.wrap = true;
    EXPECT_FLOAT_EQ(label.PreferredSize(150).y, 2 * line.y);
    EXPECT_LE(label.PreferredSize(150).x, 150);
    // At exactly its own width the text must stay on one line.
    EXPECT_EQ(label.PreferredSize(line.x), line);
}

TEST_F(LayoutTest, ColourTagsColourTheirLettersAndOtherBracketsAreText) {
    auto& label = Put<Text>({0, 0, 400, 50});
    label.text = "a<color=#ff0000>b</color><i>";
    EXPECT_EQ(label.PlainText(), "ab<i>");
    const Overlay overlay = Painted();
    // Four red vertices are the corners of the one letter inside the tags.
    EXPECT_EQ(std::ranges::count(overlay.Vertices(), Color32(colors::Red), &OverlayVertex::color), 4);
}

TEST_F(LayoutTest, AFillShowsItsShareFromItsStart) {
    auto& image = Put<Image>({0, 0, 200, 200});
    image.fillAmount = 0.25f;
    EXPECT_NEAR(Ink({0, 0, 50, 200}), 10000, 1);
    // Both sums are a quarter of 40000, so nothing is painted outside the left 50.
    EXPECT_NEAR(Ink(), 10000, 1);

    image.shape = {.radius = 100, .stroke = 10};
    image.fillMethod = FillMethod::Radial;
    image.fillAmount = 0.75f;
    const float quarter = Pi * (100 * 100 - 90 * 90) / 4;
    EXPECT_NEAR(Ink(), 3 * quarter, 50);
    // The quarter left empty is the upper left one, as when the fill runs clockwise from the top.
    // The wider tolerance above allows for a ring built from straight edges.
    EXPECT_NEAR(Ink({0, 0, 100, 100}), 0, 1);
}

TEST_F(LayoutTest, GroupsFadeAndADisabledCanvasDrawsNothing) {
    auto& group = Put<CanvasGroup>();
    Put<Image>(group.Object(), {0, 0, 100, 100});
    group.alpha = 0.2f;
    EXPECT_NEAR(Ink(), 2000, 1);
    canvas.SetEnabled(false);
    EXPECT_EQ(Ink(), 0);
}

}  // namespace
}  // namespace kd
