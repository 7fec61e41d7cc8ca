/*
 * Paints a rider's skin as a square picture from a design's pattern and colours. PaintRegion turns
 * each pixel of a region into a Spot, a place on the body, and a paint function lays coats over
 * it, later coats hiding earlier ones. The writing follows the panels because its ink depends on
 * what lies under it. The alpha channel carries gloss and is set once the colours are down. The
 * bottom strip holds the plain swatches that AreaOf points into.
 */
#include "content/models/RiderSkin.h"

#include "content/art/Painter.h"
#include "platform/text/Font.h"

namespace kd::skin {
namespace {

constexpr int Size = 512;
constexpr float SwatchWidth = 1.0f / float(Swatch::Count);
constexpr Color Dark = Color::Hex(0x1c1d22);
// The share of the material's gloss.
constexpr float Leather = 0.35f, Lacquer = 1;

/// One place on a part, and the coats of colour that it has had.
struct Spot {
    float y;
    /// 0 on the middle line of the back or the front, 1 on the left or the right.
    float aside;
    bool front;
    bool right;
    Color color;

    /// Covers the place when `inside` is positive, with a soft edge. `inside` is roughly in metres.
    void Coat(float inside, Color coat) { color = Lerp(color, coat, inside / 0.003f + 0.5f); }
    /// The same, with a line along the edge.
    void Panel(float inside, Color coat, Color piping) {
        // The piping goes down first, 12 mm beyond the panel's edge, and the panel then covers all
        // but that strip. In Coat the edge itself gets half the new colour, and 1.5 mm further in
        // gets all of it.
        Coat(inside + 0.012f, piping);
        Coat(inside, coat);
    }
    // Positive inside the band, as the distance to the nearer limit, so it can go straight to Coat
    // or be narrowed with std::min.
    float Between(float low, float high) const { return std::min(y - low, high - y); }
};

void PaintTorso(Spot& spot, const RiderSkin& design) {
    switch (design.pattern) {
        case SuitPattern::Yoke:
            spot.Panel(spot.y - 1.44f + 0.1f * spot.aside * spot.aside, design.secondary, design.accent);
            spot.Panel(1.06f + 0.12f * spot.aside - spot.y, design.secondary, design.accent);
            break;
        case SuitPattern::Chevron:
            spot.Panel(spot.Between(1.27f + 0.24f * spot.aside, 1.36f + 0.3f * spot.aside), design.secondary,
                       design.accent);
            spot.Panel(spot.Between(1.045f + 0.14f * spot.aside, 1.085f + 0.2f * spot.aside), design.secondary,
                       design.accent);
            break;
        case SuitPattern::Panels:
            // `aside` is a fraction, so 0.2 brings it roughly to metres for Coat's edge. The side
            // panel starts at 0.42 at height 1.2 and narrows away from there, starting at 0.69 at
            // height 1.5.
            spot.Panel((spot.aside - 0.42f - 0.9f * std::abs(spot.y - 1.2f)) * 0.2f, design.secondary, design.accent);
            spot.Panel(spot.y - 1.52f, design.secondary, design.accent);
            break;
    }
    // Stretch cloth under the arms and between the legs, the collar, and the zip.
    spot.Coat(std::min((spot.aside - 0.86f) * 0.2f, spot.Between(1.2f, 1.5f)), Dark);
    spot.Coat((spot.front ? 1.04f - 0.3f * spot.aside : 0.93f) - spot.y, Dark);
    spot.Coat(spot.y - 1.612f, Dark);
    if (spot.front) spot.Coat(std::min(0.003f - spot.aside * 0.2f, 1.44f - spot.y), Dark);
}

void PaintArm(Spot& spot, const RiderSkin& design) {
    // Runs from 1 on the outer side of the right limb to -1 on its inner side, so one formula can
    // slope a panel all the way round.
    const float outer = spot.right ? spot.aside : -spot.aside;
    spot.Panel(spot.y - 1.44f + 0.05f * outer, design.secondary, design.accent);
    spot.Panel(spot.Between(1.03f + 0.05f * outer, 1.10f + 0.05f * outer), design.secondary, design.accent);
    spot.Coat(std::min((-outer - 0.78f) * 0.1f, 1.48f - spot.y), Dark);
}

void PaintLeg(Spot& spot, const RiderSkin& design) {
    const float outer = spot.right ? spot.aside : -spot.aside;
    if (design.pattern == SuitPattern::Yoke) {
        spot.Panel(spot.y - 0.9f + 0.16f * outer, design.secondary, design.accent);
    } else if (design.pattern == SuitPattern::Chevron) {
        spot.Panel(spot.Between(0.82f - 0.14f * outer, 0.90f - 0.12f * outer), design.secondary, design.accent);
    } else {
        spot.Panel((outer - 0.55f) * 0.14f, design.secondary, design.accent);
    }
    spot.Coat(std::min((-outer - 0.5f) * 0.12f, spot.y - 0.5f), Dark);
    // The ribbed panel over the knee, and the boot.
    spot.Coat(spot.Between(0.6f, 0.65f), Dark.Scaled(1.4f + 0.6f * std::sin(spot.y * 480)));
    spot.Panel(0.35f + (spot.front ? 0.04f * (1 - spot.aside) : 0) - spot.y, Dark, design.accent);
    if (spot.front) spot.Coat(std::min(spot.Between(0.22f, 0.34f), (0.5f - spot.aside) * 0.08f), design.secondary);
}

void PaintHelmet(Spot& spot, const RiderSkin& design) {
    // The two halves meet at 0.5 at the sides, so no shape breaks where the front turns into the
    // back.
    const float back = spot.front ? spot.aside / 2 : 1 - spot.aside / 2;  // 0 at the face, 1 behind
    spot.color = design.secondary;
    if (design.pattern == SuitPattern::Panels) {
        spot.Panel(std::min((0.3f - spot.aside) * 0.15f, spot.y - 1.7f), design.primary, design.accent);
    } else {
        // Moves the stripe's lower edge fully and its upper edge by 0.3 as much. With Yoke the
        // stripe is 40 mm wide at the face and runs from 1.775 to 1.871 at the back.
        const float rise = design.pattern == SuitPattern::Yoke ? -0.08f * back : 0.06f * std::sin(back * 7) - 0.04f;
        spot.Panel(spot.Between(1.855f + rise, 1.895f + rise * 0.3f), design.primary, design.accent);
    }
    spot.Panel(1.63f + 0.1f * back - spot.y, design.primary, design.accent);
    // The seal round the visor, the chin vent and the neck roll.
    spot.Coat(std::min(spot.Between(1.725f + 0.1f * back * back, 1.83f - 0.03f * back), (0.45f - back) * 0.3f), Dark);
    spot.Coat(std::min(spot.Between(1.665f + 0.2f * back, 1.70f), (0.1f - back) * 0.3f), Dark);
    spot.Coat(1.632f - spot.y, Dark);
}

Rect Pixels(Rect area) {
    return {area.x * Size, area.y * Size, area.width * Size, area.height * Size};
}

void PaintRegion(Painter& painter, const Region& region, const RiderSkin& design,
                 void (*paint)(Spot&, const RiderSkin&)) {
    constexpr float Bleed = 5;  // pixels, so that a reduced picture does not mix the regions
    const Rect area = Pixels(region.area);
    // The gaps between regions are at least 10 pixels, so two bleeds of 5 do not overlap.
    painter.Apply({area.x - Bleed, area.y - Bleed, area.width + 2 * Bleed, area.height + 2 * Bleed},
                  [&](Vec2 place, Color) {
                      const Vec2 uv = (place - area.Min()) / area.Size();
                      // Wraps, so that the bleed past the left edge continues with what is at the
                      // right edge.
                      const float round = Repeat(uv.x, 1);
                      // A `round` of 0 is the left, 0.25 the back, 0.5 the right and 0.75 the
                      // front. At 0.6 the remainder is 0.1, which gives an `aside` of 0.6 on the
                      // front right.
                      Spot spot{Lerp(region.top, region.bottom, uv.y), std::abs(Repeat(round, 0.5f) - 0.25f) * 4,
                                round > 0.5f, round > 0.25f && round < 0.75f, design.primary};
                      paint(spot, design);
                      return spot.color;
                  });
}

void WriteOnTorso(Painter& painter, std::string_view text, float round, float y, Vec2 size) {
    const Rect area = Pixels(Torso.area);
    const Vec2 center = area.Min() + Vec2(round, InverseLerp(Torso.top, Torso.bottom, y)) * area.Size();
    const Bitmap& under = painter.Picture();
    const Paint ink([&](Vec2 place) { return InkOn(under.At(int(place.x), int(place.y)).ToColor()); });
    painter.Text(Font::Display(), text, {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}, ink);
}

void SetGloss(Painter& painter, Rect area, float gloss) {
    painter.Apply(area, [gloss](Vec2, Color color) { return color.WithAlpha(gloss); });
}

}  // namespace

Rect AreaOf(Swatch swatch) {
    // Without width or height, so a part mapped to it samples the middle of the swatch and no
    // neighbour's colour gets in.
    return {(float(swatch) + 0.5f) * SwatchWidth, 0.94f, 0, 0};
}

Bitmap PaintPicture(const RiderSkin& design) {
    Painter painter(Size, Size, Dark);
    PaintRegion(painter, Torso, design, PaintTorso);
    PaintRegion(painter, Arm, design, PaintArm);
    PaintRegion(painter, Leg, design, PaintLeg);
    PaintRegion(painter, Helmet, design, PaintHelmet);
    WriteOnTorso(painter, design.number, 0.25f, 1.21f, {56, 38});
    WriteOnTorso(painter, design.name, 0.25f, 1.0f, {76, 16});
    WriteOnTorso(painter, "KNEEDOWN", 0.75f, 1.475f, {78, 14});
    // Covers the whole picture, so the helmet and the swatches have to set their own gloss after
    // it.
    SetGloss(painter, painter.Area(), Leather);
    SetGloss(painter, Pixels(Helmet.area), Lacquer);

    // In the order of Swatch, since AreaOf finds a swatch by its number.
    const std::array<Color, int(Swatch::Count)> swatches{design.primary.WithAlpha(Leather),
                                                         design.secondary.WithAlpha(Leather),
                                                         design.accent.WithAlpha(Leather),
                                                         Dark.WithAlpha(Leather),
                                                         design.visor,
                                                         Color::Hex(0xc4c8d0)};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        painter.Apply(Pixels({float(i) * SwatchWidth, 0.88f, SwatchWidth, 0.12f}),
                      [&](Vec2, Color) { return swatches[i]; });
    }
    return painter.Take();
}

}  // namespace kd::skin
