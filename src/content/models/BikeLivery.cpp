/*
 * Paints a bike's whole livery into one picture and tells where on that picture a point of the
 * model lies. OnRight, OnLeft and OnTop link the two: View paints through them, and FromTheSide
 * and FromAbove use them for texture coordinates, so paint and mesh stay in register. PaintPicture
 * starts from the primary colour, paints both sides, then the top, and last a white spot for
 * Unpainted. Later paint covers earlier, and lettering picks its ink from what is already there,
 * so the order matters.
 */
#include "content/models/BikeLivery.h"

#include "content/art/Painter.h"
#include "content/models/MeshBuilder.h"
#include "platform/core/Random.h"
#include "platform/text/Font.h"

namespace kd::livery {
namespace {

// The picture, in metres: the right side over the left side, and the view from above in a column next to them.
constexpr float Length = 2.5f, Height = 1.25f, Width = 0.75f;
// The side views hold z from -1.2 to 1.3 and y from 0.1 to 1.35. View does not check this: a point
// of the right side below 0.1 lands in the left view's half, and one ahead of 1.3 in the column of
// the top view.
constexpr float Rear = -1.2f, Top = 1.35f;
const Vec2 PictureSize{Length + Width, 2 * Height};
constexpr Color Black = Color::Hex(0x101114);

using Outline = std::vector<Vec2>;

/// Paints one view, in the model's own lengths.
class View {
public:
    using Projection = std::function<Vec2(Vec2)>;

    View(Painter& painter, float scale, Projection toMetres) : painter_(painter), scale_(scale), toMetres_(toMetres) {}

    void Fill(const Outline& outline, Color color) { painter_.FillPolygon(Pixels(outline), color); }
    void Stroke(const Outline& line, float width, Color color) {
        painter_.StrokePath(Pixels(line), width * scale_, color);
    }
    void Spot(Vec2 center, Vec2 radii, Color color) { painter_.FillEllipse(Pixel(center), radii * scale_, color); }
    /// In black or white, by what lies under each stroke.
    void Write(std::string_view text, Vec2 center, Vec2 size) {
        // Only the centre is projected, so the letters are not mirrored in the flipped views.
        const Vec2 corner = Pixel(center) - size * scale_ / 2.0f;
        const Bitmap& under = painter_.Picture();
        const Paint ink([&](Vec2 place) { return InkOn(under.At(int(place.x), int(place.y)).ToColor()); });
        painter_.Text(Font::Display(), text, {corner.x, corner.y, size.x * scale_, size.y * scale_}, ink);
    }

private:
    Vec2 Pixel(Vec2 point) const { return toMetres_(point) * scale_; }
    Outline Pixels(Outline outline) const {
        for (Vec2& point : outline) point = Pixel(point);
        return outline;
    }

    Painter& painter_;
    float scale_;
    Projection toMetres_;
};

Outline Curved(const Outline& points) {
    Path path;
    for (const Vec2& point : points) path.emplace_back(point, 0);
    path = SmoothPath(path, 4);
    return {path.begin(), path.end()};
}

// The second part has to go on round the shape from where the first ends. If both ran the same
// way, the outline would cross itself.
Outline Joined(Outline first, const Outline& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void PaintShards(View& side, const BikeLivery& livery) {
    // The seed is the first character of the number, which must not be empty. Both sides start
    // from the same seed and so get the same shards, as do bikes whose numbers begin alike, such
    // as 7 and 71.
    Random random(std::uint64_t(livery.number.front()));
    side.Fill({{-0.5f, 0.1f}, {-0.2f, 0.52f}, {0.75f, 0.60f}, {0.75f, 0.1f}}, livery.secondary);
    for (const Vec2& center :
         {Vec2(0.2f, 0.5f), Vec2(0.5f, 0.52f), Vec2(0.72f, 0.95f), Vec2(0.15f, 0.98f), Vec2(-0.45f, 0.88f)}) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 at = center + Vec2(random.Range(-0.12f, 0.12f), random.Range(-0.06f, 0.06f));
            // Half the shard's length: the whole spans 0.2 to 0.4 along the bike and drops towards
            // the nose.
            const Vec2 along = Vec2(1, random.Range(-0.55f, -0.2f)) * random.Range(0.1f, 0.2f);
            side.Fill({at + along, at - along, at - along * 0.5f + Vec2(0, random.Range(0.03f, 0.06f))},
                      i == 3 ? livery.accent : livery.secondary);
        }
    }
}

/// Points are (z, y).
void PaintPattern(View& side, const BikeLivery& livery) {
    // Only the first outline gets the accent line, so the order of the arguments decides which
    // edge is lined.
    const auto edged = [&](const Outline& edge, const Outline& rest) {
        side.Fill(Joined(edge, rest), livery.secondary);
        side.Stroke(edge, 0.016f, livery.accent);
    };
    const Outline tailFlash{{-0.1f, 0.80f}, {-0.5f, 0.88f}, {-0.68f, 1.02f}};
    switch (livery.pattern) {
        case LiveryPattern::Swoosh:
            edged(Curved({{1.0f, 0.80f}, {0.66f, 0.84f}, {0.30f, 0.82f}, {0.0f, 0.90f}}),
                  Curved({{0.0f, 0.62f}, {0.25f, 0.63f}, {0.55f, 0.60f}, {0.9f, 0.66f}}));
            edged(Curved({{-0.45f, 0.2f}, {0.0f, 0.33f}, {0.6f, 0.36f}}), {{0.6f, 0.1f}, {-0.45f, 0.1f}});
            edged(Curved(tailFlash), {{-0.66f, 0.7f}, {-0.1f, 0.7f}});
            edged(Curved({{0.52f, 0.95f}, {0.25f, 0.95f}, {-0.02f, 1.04f}}), {{-0.2f, 0.92f}, {0.5f, 0.9f}});
            break;
        case LiveryPattern::Split:
            edged({{0.95f, 0.74f}, {0.62f, 0.66f}, {0.05f, 0.60f}}, {{-0.5f, 0.4f}, {-0.5f, 0.1f}, {0.9f, 0.1f}});
            edged({{0.36f, 0.9f}, {0.12f, 1.15f}}, {{-0.2f, 1.15f}, {-0.62f, 1.0f}, {-0.55f, 0.7f}, {0.0f, 0.78f}});
            break;
        case LiveryPattern::Slashes:
            for (const Vec2& foot : {Vec2(-0.02f, 0.14f), Vec2(0.1f, 0.9f), Vec2(-0.6f, 0.74f), Vec2(0.62f, 0.85f)}) {
                const Vec2 rise = Vec2(0.8f, 1) * (foot.y < 0.5f ? 0.5f : 0.26f);
                for (int i = 0; i < 3; ++i) {
                    // The bars start 0.085 apart and are 0.07, 0.05 and 0.03 wide, so the gaps
                    // between them grow from 0.015 to 0.035.
                    const Vec2 start = foot + Vec2(0.085f * float(i), 0), width(0.07f - 0.02f * float(i), 0);
                    side.Fill({start, start + rise, start + rise + width, start + width},
                              i == 2 ? livery.accent : livery.secondary);
                }
            }
            break;
        case LiveryPattern::Arrow:
            edged({{0.0f, 0.92f}, {0.80f, 0.80f}, {0.38f, 0.50f}, {-0.4f, 0.25f}}, {{-0.4f, 0.6f}});
            edged({{-0.15f, 1.08f}, {0.40f, 0.99f}, {0.0f, 0.90f}}, {{-0.2f, 0.85f}});
            edged({{-0.62f, 1.0f}, {-0.25f, 0.84f}, {-0.6f, 0.78f}}, {{-0.52f, 0.87f}});
            break;
        case LiveryPattern::Bands:
            for (const Vec2& band : {Vec2(0.66f, 0.80f), Vec2(0.94f, 0.99f), Vec2(0.1f, 0.3f)}) {
                edged({{-0.3f, band.x}, {1.25f, band.x}, {1.25f, band.y}, {-0.3f, band.y}}, {});
            }
            break;
        case LiveryPattern::Shards: PaintShards(side, livery); break;
    }
}

void PaintSide(View& side, const BikeDesign& design) {
    PaintPattern(side, design.livery);
    // The vents that let the radiator's air out, and the pad under the rider's knee.
    side.Fill({{0.19f, 0.61f}, {0.40f, 0.575f}, {0.30f, 0.535f}, {0.16f, 0.55f}}, Black);
    side.Fill({{0.13f, 0.51f}, {0.31f, 0.495f}, {0.23f, 0.46f}, {0.09f, 0.46f}}, Black);
    side.Fill({{-0.13f, 0.87f}, {-0.06f, 0.94f}, {0.08f, 0.955f}, {0.13f, 0.87f}, {0.1f, 0.84f}}, Black);

    const bool half = design.shape.fairing == FairingStyle::Half;
    side.Write(design.livery.sponsor, {half ? 0.48f : 0.44f, half ? 0.765f : 0.725f}, {0.40f, half ? 0.07f : 0.085f});
    side.Write("KNEEDOWN", {half ? 0.24f : 0.12f, 0.265f}, {0.34f, 0.042f});
    const Vec3 number = design.shape.Tail({0, 0.975f, -0.76f});
    side.Write(design.livery.number, {number.z, number.y}, {0.1f, 0.055f});
}

/// Points are (x, z).
void PaintTop(View& top, const BikeDesign& design) {
    const BikeLivery& livery = design.livery;
    const float tip = design.shape.Nose({0, 0, 1.19f}).z;
    const float plate = design.shape.Nose({0, 0, 1.0f}).z;
    for (const float side : {1.0f, -1.0f}) {
        const Outline stripe{{side * 0.02f, -1.2f}, {side * 0.05f, -0.6f}, {side * 0.03f, 0}, {side * 0.055f, 0.6f}};
        // The inner edge touches the centre line at both ends and crosses it by 0.01 at z = 0, so
        // the two mirrored stripes leave no slit between them.
        top.Fill(Joined(stripe, {{0, 0.6f}, {-side * 0.01f, 0}, {0, -1.2f}}), livery.secondary);
        top.Stroke(stripe, 0.01f, livery.accent);
        const Outline blade{{side * 0.20f, 0.62f}, {side * 0.165f, plate - 0.1f}, {side * 0.03f, tip}};
        top.Fill(Joined(blade, {{side * 0.2f, plate - 0.08f}, {side * 0.245f, 0.62f}}), livery.secondary);
        top.Stroke(blade, 0.008f, livery.accent);
    }
    top.Write(livery.number, {0, plate}, {0.15f, 0.10f});
    if (design.shape.lamps == LampStyle::None) {
        // Where others have their lamps, a prototype has a wide air intake.
        top.Fill({{-0.085f, tip - 0.075f}, {0.085f, tip - 0.075f}, {0.05f, tip + 0.02f}, {-0.05f, tip + 0.02f}}, Black);
    }
    // The filler cap.
    top.Spot({0, 0.24f}, Vec2(0.052f), Color::Hex(0xc8ccd4));
    top.Spot({0, 0.24f}, Vec2(0.036f), Black);
}

// The tail is at the top of the column and the nose at the bottom, with the bike's right side on
// the left. The filler cap at (0, 0.24) comes out at (2.875, 1.44).
Vec2 OnTop(Vec2 point) {
    return {Length + Width / 2 - point.x, point.y - Rear};
}

Vec2 OnRight(Vec2 point) {
    return {point.x - Rear, Top - point.y};
}

// Flipped, as the nose points left when a bike is seen from its left. The point (-1, 0.35) gives
// (2.3, 2.25), where OnRight gives (0.2, 1).
Vec2 OnLeft(Vec2 point) {
    return {Length - (point.x - Rear), Height + Top - point.y};
}

}  // namespace

Vec2 FromAbove(Vec3 point) {
    return OnTop({point.x, point.z}) / PictureSize;
}

Vec2 FromTheSide(Vec3 point) {
    // A point at x = 0 counts as the right side. A face with corners on both sides of the centre
    // plane would take them from two views and stretch across the picture.
    return (point.x >= 0 ? OnRight : OnLeft)({point.z, point.y}) / PictureSize;
}

Rect Unpainted() {
    // The rectangle has no size, so whatever is mapped into it reads this one point. It is the
    // middle of the white spot in PaintPicture, and the two have to move together.
    const Vec2 place = OnRight({-1.0f, 0.35f}) / PictureSize;
    return {place.x, place.y, 0, 0};
}

Bitmap PaintPicture(const BikeDesign& design, int pixelsPerMetre) {
    const auto scale = float(pixelsPerMetre);
    Painter painter(int(PictureSize.x * scale), int(PictureSize.y * scale), design.livery.primary);
    View right(painter, scale, OnRight), left(painter, scale, OnLeft), top(painter, scale, OnTop);
    PaintSide(right, design);
    PaintSide(left, design);
    PaintTop(top, design);
    // Comes last so that nothing covers it. The radius keeps other paint 0.18 m away from the
    // point that is read, so that blending with nearby pixels still gives white.
    right.Spot({-1.0f, 0.35f}, Vec2(0.18f), colors::White);
    return painter.Take();
}

}  // namespace kd::livery
