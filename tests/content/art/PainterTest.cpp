/*
 * Checks the painter by measuring how much it has painted instead of comparing pictures, and
 * checks that tileable noise has no seam.
 */
#include "content/art/Noise.h"
#include "content/art/Painter.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

/// In pixels.
float PaintedArea(const Painter& painter) {
    float area = 0;
    // A pixel counts by its alpha, so one that an edge half covers adds 0.5.
    for (const Color32 pixel : painter.Picture().pixels) area += pixel.ToColor().a;
    return area;
}

TEST(PainterTest, ShapesCoverTheirTrueAreaAndAreCutAtTheEdges) {
    const std::vector<std::pair<std::function<void(Painter&)>, float>> shapes{
        {[](Painter& p) {
             p.FillRect({2.25f, 3.5f, 10.5f, 4.25f}, colors::Red);
         },
         10.5f * 4.25f},
        {[](Painter& p) {
             // Centred on the picture's corner, only a quarter of the circle is inside: Pi * 20 *
             // 20 / 4 = Pi * 100.
             p.FillCircle({0, 0}, 20, colors::Red);
         },
         Pi * 100},
        {[](Painter& p) {
             p.FillEllipse({30, 30}, {20, 8}, colors::Red);
         },
         Pi * 160},
        {[](Painter& p) {
             // A rectangle of 40 by 20 with a notch of 20 * 20 / 2 cut into its right side: 800 -
             // 200 = 600.
             p.FillPolygon({{10, 10}, {50, 10}, {30, 20}, {50, 30}, {10, 30}}, colors::Red);
         },
         600},
        // Half as strong, and no stronger where its two pieces meet.
        {[](Painter& p) {
             // The line covers 40 * 8 = 320 and its two round ends Pi * 16 together, all at half
             // strength.
             p.StrokePath({{10, 30}, {30, 30}, {50, 30}}, 8, colors::Red.WithAlpha(0.5f));
         },
         160 + Pi * 8},
    };
    for (const auto& [paint, area] : shapes) {
        Painter painter(64, 64);
        paint(painter);
        EXPECT_NEAR(PaintedArea(painter), area, area * 0.015f);
    }
}

TEST(PainterTest, ACutOutHasNoDarkFringe) {
    Painter painter(32, 32);
    painter.FillCircle({16, 16}, 6.3f, colors::Green);
    const float area = PaintedArea(painter);
    painter.BleedEdges();
    EXPECT_EQ(PaintedArea(painter), area);
    // Clear pixels must be green too, since smoothing at the edge mixes in their colour.
    for (const Color32 pixel : painter.Picture().pixels) ASSERT_EQ(pixel.ToColor().WithAlpha(1), colors::Green);
}

TEST(NoiseTest, TileableNoiseMeetsItselfAtTheEdges) {
    const auto at = [](float u, float v) { return noise::Tileable({u, v}, {3, 5}, 3); };
    for (float t = 0; t < 1; t += 0.13f) {
        EXPECT_NEAR(at(0, t), at(0.9999f, t), 0.01f);
        EXPECT_NEAR(at(t, 0), at(t, 0.9999f), 0.01f);
    }
    // Constant noise would pass the checks above, so two points must differ.
    EXPECT_NE(at(0.1f, 0.1f), at(0.6f, 0.6f));
}

}  // namespace
}  // namespace kd
