/*
 * Paints the shared surfaces in code and hands the painters over as functions, so constructing
 * Textures paints nothing. Grainy surfaces go through Pattern, which calls a small function for
 * each pixel, while the window, crowd and arrow are drawn as shapes with Painter. Surfaces that
 * repeat are built from tileable noise or from whole numbers of periods across the square, so that
 * their edges meet. Seeds are fixed, and differ between layers so that the blotches of one do not
 * line up with those of another.
 */
#include "content/circuits/scenery/Textures.h"

#include "content/art/Noise.h"
#include "content/art/Painter.h"
#include "content/circuits/scenery/Signs.h"
#include "platform/core/Random.h"

namespace kd::circuits {
namespace {

/// A square of which `shade` gives each pixel, from its texture coordinates and a speck of noise in -0.5..0.5.
template <class Shade>
Bitmap Pattern(int size, Shade shade) {
    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        // The half puts each sample at a pixel's centre. At size 64 the coordinates run from 0.5 /
        // 64 to 63.5 / 64 and never reach 1, which keeps int(uv.x * 16) below 16.
        for (int x = 0; x < size; ++x)
            picture.At(x, y) = shade((Vec2(x, y) + 0.5f) / float(size), noise::White(x, y) - 0.5f);
    }
    return picture;
}

/// Tileable noise in -0.5..0.5.
float Mottle(Vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed) {
    return noise::Tileable(uv, cells, octaves, seed) - 0.5f;
}

Color Grey(float value) {
    return colors::White.Scaled(value);
}

Bitmap PaintAsphalt() {
    // Seen at a slant the grain blurs away, but streaks along the road survive.
    return Pattern(512, [](Vec2 uv, float speck) {
        // With 28 cells across and only 2 along, the first layer is drawn out into streaks; the
        // second is nearly square and gives patches.
        return Grey(0.86f + 0.2f * speck + 0.13f * Mottle(uv, {28, 2}, 2, 1) + 0.13f * Mottle(uv, {6, 7}, 3, 2));
    });
}

Bitmap PaintGrass() {
    return Pattern(256, [](Vec2 uv, float speck) {
        const float dry = Mottle(uv, {5, 5}, 3, 3);
        // Dryness moves red most, green a little and blue not at all: 0.5 gives (1.1, 0.99, 0.9),
        // and -0.5 gives (0.8, 0.91, 0.9).
        return Color{0.95f + 0.3f * dry, 0.95f + 0.08f * dry, 0.9f}.Scaled(0.92f + 0.25f * speck +
                                                                           0.3f * Mottle(uv, {40, 24}, 2, 4));
    });
}

Bitmap PaintGravel() {
    return Pattern(256, [](Vec2 uv, float speck) {
        return Grey(0.86f + 0.24f * speck + 0.22f * Mottle(uv, {64, 64}, 1, 5) + 0.16f * Mottle(uv, {10, 4}, 2, 6));
    });
}

Bitmap PaintLand() {
    return Pattern(256, [](Vec2 uv, float speck) {
        const float dry = Mottle(uv, {4, 4}, 3, 7);
        return Color{0.96f + 0.24f * dry, 0.96f + 0.06f * dry, 0.93f}.Scaled(0.92f + 0.1f * speck +
                                                                             0.34f * Mottle(uv, {14, 14}, 4, 8));
    });
}

Bitmap PaintSlopes() {
    return Pattern(256, [](Vec2 uv, float speck) {
        // The difference between two nearby samples is the relief, as a light from one side would show it.
        const float ground = Mottle(uv, {7, 5}, 4, 16),
                    relief = ground - Mottle(uv + Vec2(0.012f, 0.004f), {7, 5}, 4, 16);
        // Both samples need the same cells, octaves and seed, or their difference would be mere
        // noise. They lie about 3 pixels apart across and 1 down; level ground has no relief and
        // stays near 0.84.
        return Grey(0.84f + 1.3f * relief + 0.25f * ground + 0.07f * speck);
    });
}

Bitmap PaintMasonry() {
    return Pattern(128, [](Vec2 uv, float speck) {
        const float course = std::floor(uv.y * 8);
        // Each course is shifted by half a block. Wrapping at 4 gives a block cut by the edge one
        // number on both sides: in course 1, x = 0.95 gives 4.3, wrapped to 0.3, and x = 0.05
        // gives 0.7, both block 0 and so one shade.
        const float along = Repeat(uv.x * 4 + course / 2, 4);
        const bool joint = glm::fract(uv.y * 8) < 0.1f || glm::fract(along) < 0.05f;
        return Grey((joint ? 0.7f : 0.82f + 0.18f * noise::White(int(along), int(course), 9)) + 0.08f * speck);
    });
}

Bitmap PaintStrata() {
    return Pattern(256, [](Vec2 uv, float speck) {
        const float bed = Mottle(uv, {2, 12}, 3, 10);
        return Color{1, 0.95f + 0.2f * bed, 0.92f + 0.3f * bed}.Scaled(
            0.84f + 0.4f * bed + 0.34f * Mottle(uv, {22, 3}, 3, 11) + 0.06f * speck);
    });
}

Bitmap PaintWaves() {
    return Pattern(128, [](Vec2 uv, float) { return Grey(0.86f + 0.4f * Mottle(uv, {6, 12}, 3, 12)); });
}

Bitmap PaintWindow() {
    Painter painter(64, 64, colors::White);
    painter.FillRect({20, 22, 24, 22}, Color::Hex(0xa8a48c));
    painter.FillRect({26, 21, 12, 24}, Paint::Linear({0, 21}, Color::Hex(0x30343c), {0, 45}, Color::Hex(0x5a6878)));
    painter.FillRect({24, 45, 16, 2}, Grey(0.75f));
    return painter.Take();
}

Bitmap PaintCurtainWall() {
    return Pattern(256, [](Vec2 uv, float) {
        const Vec2 cell = uv * 16.0f, within = glm::fract(cell);
        if (within.y < 0.36f || within.x < 0.14f) return Color::Hex(0x8890a8);
        // Four neighbouring panes share the second noise, so lit windows come in groups: where it
        // is 1 a pane needs only 0.27 of its own noise to pass 0.56, where it is 0 it needs 0.93.
        const float life =
            noise::White(int(cell.x), int(cell.y), 13) * 0.6f + noise::White(int(cell.x) / 4, int(cell.y), 14) * 0.4f;
        return life > 0.56f ? Color::Hex(0xffe9a6).Scaled(0.4f + life) : Color::Hex(0x4c587c).Scaled(0.7f + life);
    });
}

Bitmap PaintWire() {
    return Pattern(64, [](Vec2 uv, float) {
        // The factor 4 must stay whole for the diagonals to meet across tiles. The difference can
        // be negative, but fract still gives 0..1: -0.3 becomes 0.7.
        const bool mesh = glm::fract((uv.x + uv.y) * 4) < 0.1f || glm::fract((uv.x - uv.y) * 4) < 0.1f;
        return Color::Hex(0xb4bac0, uv.y < 0.05f ? 1 : mesh ? 0.55f : 0);
    });
}

void PaintSpectator(Painter& painter, Vec2 feet, Random& random) {
    constexpr std::array Shirts{0xd8232a, 0xf4f4f0, 0xffc91f, 0x1450b8, 0x22252b,
                                0xf2701d, 0x27b1e6, 0xf4f4f0, 0x2f8f55, 0x6c7380};
    constexpr std::array Skins{0xf0c8a4, 0xd9a273, 0xa06c45, 0x6b452c};
    const Color shirt = Color::Hex(random.Pick(Shirts)), skin = Color::Hex(random.Pick(Skins));
    // y grows downwards. Raised arms reach about 18 pixels above the neck, so the tallest figure
    // takes some 60 of a row's 64 pixels and stays out of the row above.
    const Vec2 neck = feet - Vec2(0, random.Range(34.0f, 42.0f));
    if (random.Value() < 0.25f) {
        for (const float side : {-1, 1})
            painter.StrokeLine(neck + Vec2(side * 7, 4), neck + Vec2(side * 11, -16), 3.5f, skin);
    }
    painter.FillRect({neck.x - 7, neck.y + 22, 14, feet.y - neck.y - 22}, Color::Hex(0x2c3650));
    painter.FillRoundedRect({neck.x - 9, neck.y, 18, 25}, 5, Paint::Linear(neck, shirt, feet, shirt.Scaled(0.6f)));
    painter.FillCircle(neck - Vec2(0, 8), 5.5f, random.Value() < 0.4f ? shirt : Color::Hex(0x33261c));
    painter.FillCircle(neck - Vec2(0, 5), 4.8f, skin);
}

Bitmap PaintCrowd() {
    constexpr int Width = 1024, RowHeight = 64;
    Painter painter(Width, RowHeight * Textures::CrowdRows);
    Random random(15);
    for (int row = 1; row <= Textures::CrowdRows; ++row) {
        // The margins keep bodies, 9 pixels to each side, whole at the seam. Steps shorter than 18
        // let neighbours overlap, as in a real crowd.
        for (float x = 11; x < Width - 10; x += random.Range(15.0f, 26.0f))
            PaintSpectator(painter, {x, row * RowHeight - 1}, random);
    }
    painter.BleedEdges();
    return painter.Take();
}

Bitmap PaintHalo() {
    return Pattern(64, [](Vec2 uv, float) {
        // The clamp is essential: in the corners the distance passes 0.5, and a negative base with
        // a fractional power gives NaN. Halfway to the edge alpha is 0.5 to the power 2.5, about
        // 0.18.
        return colors::White.WithAlpha(std::pow(Clamp01(1 - 2 * glm::length(uv - 0.5f)), 2.5f));
    });
}

Bitmap PaintArrow() {
    Painter painter(128, 128, colors::White.WithAlpha(0));
    painter.FillPolygon({{64, 4}, {124, 88}, {124, 124}, {64, 42}, {4, 124}, {4, 88}}, colors::White.WithAlpha(0.6f));
    return painter.Take();
}

}  // namespace

Textures::Textures()
    : asphalt(Texture::Lazy(PaintAsphalt)),
      grass(Texture::Lazy(PaintGrass)),
      gravel(Texture::Lazy(PaintGravel)),
      land(Texture::Lazy(PaintLand)),
      slopes(Texture::Lazy(PaintSlopes)),
      masonry(Texture::Lazy(PaintMasonry)),
      strata(Texture::Lazy(PaintStrata)),
      waves(Texture::Lazy(PaintWaves)),
      window(Texture::Lazy(PaintWindow)),
      curtainWall(Texture::Lazy(PaintCurtainWall)),
      wire(Texture::Lazy(PaintWire)),
      crowd(Texture::Lazy(PaintCrowd)),
      halo(Texture::Lazy(PaintHalo, {.repeat = false})),
      arrow(Texture::Lazy(PaintArrow, {.repeat = false})),
      signs(Texture::Lazy(signs::PaintAtlas, {.repeat = false})) {}

}  // namespace kd::circuits
