/*
 * Paints one square bitmap with the printed surfaces of a track, and a separate strip for a
 * circuit's title. PaintAtlas runs the painters over one canvas; they name regions in texture
 * coordinates, which Part turns into pixels. Later fills cover earlier ones, so backgrounds come
 * before icons and lettering. The table of brands is used by position: sponsors, posters, board
 * backs, a garage and the start banner pick from it by index, so its order matters.
 */
#include "content/circuits/scenery/Signs.h"

#include "content/art/Painter.h"
#include "platform/text/Font.h"

namespace kd::circuits::signs {
namespace {

// Tied to the inset of 1/1024 in Cells, which is one pixel at this size. A grid cell is 64 pixels.
constexpr int AtlasSize = 1024;
constexpr Color Ink = Color::Hex(0x16181d);
constexpr Color Paper = Color::Hex(0xf4f4f0);
constexpr Color Red = Color::Hex(0xd8232a);

struct Brand {
    const char* name;
    const char* icon;
    Color background;
    Color lettering;
};

constexpr std::array<Brand, SponsorCount> Brands{{
    {"KNEEDOWN", "motorbike", Red, Paper},
    {"VELQUO OIL", "water", Color::Hex(0xffc91f), Ink},
    {"OKTAVOLT", "flash", Color::Hex(0x1450b8), Paper},
    {"ZUMRA SODA", "star", Color::Hex(0x0f8a4c), Paper},
    {"TREDWYN", "adjust", Ink, Color::Hex(0xffc91f)},
    {"HELMORA", "shield", Paper, Red},
    {"SPROKKA", "link-variant", Color::Hex(0xf2701d), Ink},
    {"AIR LUMERA", "airplane", Color::Hex(0x27b1e6), Paper},
    {"CHRONVIK", "clock", Paper, Color::Hex(0x14306e)},
    {"BRAKKOR", "fire", Color::Hex(0x5a2a9c), Paper},
}};

/// A part of a region, in pixels, given as shares of it. The whole region includes its inset.
Rect Part(Rect region, Rect share = {0, 0, 1, 1}) {
    // Takes the inset of one pixel back off each side, so that paint reaches the region's true
    // edge. Sponsor(0) starts at pixel 1 and is 510 wide, and comes out as 0 and 512.
    const Vec2 corner = region.Min() * float(AtlasSize) - 1.0f, size = region.Size() * float(AtlasSize) + 2.0f;
    return {corner.x + share.x * size.x, corner.y + share.y * size.y, share.width * size.x, share.height * size.y};
}

// The gradient is tied to places in the atlas and not to the shape it fills: with a larger area
// than the fill, only part of the range shows.
Paint Downward(Rect area, Color top, Color bottom) {
    return Paint::Linear(area.Min(), top, {area.x, area.Max().y}, bottom);
}

void PaintIcon(Painter& painter, const Brand& brand, Rect box) {
    // The box's height alone sets the icon's size, cut to whole pixels; its width only serves to
    // centre the icon.
    const Bitmap icon = Font::Icons().Render(Font::Icons().Named(brand.icon), int(box.height));
    const Vec2 size(icon.width, icon.height), corner = box.Center() - size / 2.0f;
    painter.Draw(icon, {corner.x, corner.y, size.x, size.y}, brand.lettering);
}

void PaintChequer(Painter& painter, Rect area, float square) {
    painter.FillRect(area, Paint([=](Vec2 place) {
                         // Counted from the area's own corner, so the first square is Paper
                         // wherever the area lies.
                         const glm::ivec2 cell = (place - area.Min()) / square;
                         return (cell.x + cell.y) % 2 == 0 ? Paper : Ink;
                     }));
}

void PaintLabel(Painter& painter, Rect region, std::string_view text, Color background, Color lettering) {
    painter.FillRect(Part(region), background);
    painter.Text(Font::Display(), text, Part(region, {0.06f, 0.18f, 0.88f, 0.64f}), lettering);
}

void PaintBrands(Painter& painter) {
    for (int i = 0; i < SponsorCount; ++i) {
        const Brand& brand = Brands[i];
        painter.FillRect(Part(Sponsor(i)), brand.background);
        painter.Text(Font::Display(), brand.name, Part(Sponsor(i), {0.18f, 0.15f, 0.64f, 0.7f}), brand.lettering);
        for (const float x : {0.03f, 0.85f}) PaintIcon(painter, brand, Part(Sponsor(i), {x, 0.08f, 0.12f, 0.84f}));
    }
    for (int i = 0; i < 4; ++i) {
        const Brand& brand = Brands[i];
        painter.FillRect(Part(Poster(i)), Downward(Part(Poster(i)), brand.background, brand.background.Scaled(0.75f)));
        PaintIcon(painter, brand, Part(Poster(i), {0, 0.04f, 1, 0.56f}));
        painter.Text(Font::Display(), brand.name, Part(Poster(i), {0.06f, 0.63f, 0.88f, 0.26f}), brand.lettering);
    }
}

// What the riders of the other direction see of the braking boards.
void PaintBoardBacks(Painter& painter) {
    // Positions in Brands, one for each braking board.
    constexpr std::array BackBrands{2, 7, 1};
    for (int i = 0; i < int(BackBrands.size()); ++i) {
        const Brand& brand = Brands[BackBrands[i]];
        const Rect back = Part(BoardBack(i));
        painter.FillRect(back, Downward(back, brand.background, brand.background.Scaled(0.78f)));
        PaintIcon(painter, brand, Part(BoardBack(i), {0.2f, 0.1f, 0.6f, 0.52f}));
        painter.Text(Font::Display(), brand.name, Part(BoardBack(i), {0.08f, 0.68f, 0.84f, 0.18f}), brand.lettering);
    }
}

void PaintBarriers(Painter& painter) {
    painter.FillRect(Part(GuardRail), Color::Hex(0x3a3d3c));
    for (int i = 0; i < 6; ++i) {
        const int rail = i / 2;
        // Three rails of two folds, each fold with its own gradient. For i = 3 this is the lower
        // fold of the second rail, from 0.45 to 0.59 of the height. Between rails 0.03 of the dark
        // ground shows.
        const Rect fold = Part(GuardRail, {0, 0.31f * float(rail) + 0.14f * float(i % 2), 1, 0.14f});
        painter.FillRect(fold, Downward(fold, Color::Hex(0xe4e8ec), Color::Hex(0x868d95)));
    }
    // A quarter apart, and as far again from the last to the first of a copy laid beside it, so
    // the rail can repeat without a jump.
    for (const float x : {0.12f, 0.37f, 0.62f, 0.87f})
        painter.FillRect(Part(GuardRail, {x, 0, 0.008f, 1}), Ink.WithAlpha(0.45f));

    painter.FillRect(Part(TyreWall), Ink.Scaled(0.5f));
    constexpr int Stacks = 16, Tyres = 4;
    constexpr std::array Coats{Red, Color::Hex(0x34363b), Paper, Color::Hex(0x34363b)};
    for (int i = 0; i < Stacks * Tyres; ++i) {
        const int stack = i / Tyres;
        const Rect tyre =
            Part(TyreWall, {float(stack) / Stacks, float(i % Tyres) / Tyres, 0.97f / Stacks, 0.94f / Tyres});
        // Neighbouring stacks share a coat in pairs, and four coats make a round of eight stacks.
        // Sixteen stacks hold two whole rounds, so the pattern also carries on from one end to the
        // other.
        const Color coat = Coats[stack / 2 % Coats.size()];
        painter.FillRoundedRect(tyre, 6, Downward(tyre, coat, coat.Scaled(0.6f)));
    }
}

void PaintPits(Painter& painter) {
    painter.FillRect(Part(Glazing), Downward(Part(Glazing), Color::Hex(0x8fb6d6), Color::Hex(0x24405c)));
    // Each bar stands at the left edge of its twelfth. The right edge has none, since a copy laid
    // there begins with its own.
    for (int i = 0; i < 12; ++i) painter.FillRect(Part(Glazing, {float(i) / 12, 0, 0.006f, 1}), Paper.Scaled(0.85f));

    const Rect door{0.08f, 0.14f, 0.84f, 0.86f};
    for (const Rect garage : {OpenGarage, ShutGarage}) painter.FillRect(Part(garage), Paper.Scaled(0.92f));
    // The gradient spans the whole garage while the door begins 0.14 down, so the door's top is
    // already a little lighter than Ink.
    painter.FillRect(Part(OpenGarage, door), Downward(Part(OpenGarage), Ink, Color::Hex(0x4b5058)));
    painter.FillRect(Part(OpenGarage, {0.3f, 0.24f, 0.4f, 0.03f}), Paper);
    painter.FillRect(Part(OpenGarage, {0.13f, 0.66f, 0.16f, 0.34f}), Red.Scaled(0.8f));
    painter.FillRect(Part(OpenGarage, {0.62f, 0.5f, 0.24f, 0.5f}), Brands[2].background.Scaled(0.7f));
    // Slats of 8 pixels that darken downwards: 4 pixels into a slat the shade is 1 - 4 / 32 =
    // 0.875.
    painter.FillRect(Part(ShutGarage, door),
                     Paint([](Vec2 place) { return Color::Hex(0xaab1ba).Scaled(1 - Repeat(place.y, 8) / 32); }));
}

void PaintBoostPad(Painter& painter) {
    const Rect pad = Part(BoostPad);
    constexpr Color Glow = Color::Hex(0x35e0ff), Bed = Color::Hex(0x0a3c8c);
    painter.FillRect(pad, Glow);
    painter.FillRect(Part(BoostPad, {0.07f, 0.02f, 0.86f, 0.96f}), Paint([=](Vec2 place) {
                         // Lessens to both sides of the middle, so places of equal value form a
                         // chevron with its tip up.
                         const float along = place.y - std::abs(place.x - pad.Center().x) * 1.2f;
                         // Over each 128 pixels the amount goes from 32 to -32 and back, crossing
                         // from 0 to 1 within about a pixel. That gives stripes and gaps of some
                         // 64 pixels with a narrow soft edge; the pad's 384 pixels hold three
                         // rounds.
                         return Lerp(Bed, Lerp(Paper, Glow, (place.y - pad.y) / pad.height),
                                     std::abs(Repeat(along, 128) - 64) - 32);
                     }));
}

}  // namespace

Bitmap PaintAtlas() {
    // The white has to stay: Blank points into cells that none of the painters below touch.
    Painter painter(AtlasSize, AtlasSize, colors::White);
    PaintBrands(painter);
    PaintBoardBacks(painter);
    PaintBarriers(painter);
    PaintPits(painter);
    PaintBoostPad(painter);
    PaintLabel(painter, Start, "START", Brands[3].background, Paper);
    PaintLabel(painter, Finish, "FINISH", Ink, Paper);
    for (const Rect banner : {Start, Finish}) {
        // Covers the outer quarters of the label, so it has to come after PaintLabel. Each is 128
        // by 64 pixels, or 8 by 4 squares.
        for (const float x : {0.0f, 0.75f}) PaintChequer(painter, Part(banner, {x, 0, 0.25f, 1}), 16);
    }
    PaintChequer(painter, Part(Chequer), 32);
    for (int i = 0; i < 3; ++i) {
        PaintLabel(painter, BrakingBoard(i), std::to_string(50 * (i + 1)), Paper, Ink);
        // The frame is what the Paper leaves uncovered: 6 percent on each side, or about 8 of 128
        // pixels.
        painter.FillRect(Part(PodiumNumber(i)), MedalColors[i]);
        painter.FillRect(Part(PodiumNumber(i), {0.06f, 0.06f, 0.88f, 0.88f}), Paper);
        painter.Text(Font::Display(), std::to_string(i + 1), Part(PodiumNumber(i), {0.12f, 0.04f, 0.76f, 0.92f}),
                     MedalColors[i]);
    }
    return painter.Take();
}

Bitmap PaintTitle(std::string_view title, Color background) {
    Painter painter(1024, 86);
    painter.Fill(Downward(painter.Area(), background, background.Scaled(0.7f)));
    // Leaves 40 pixels at each end and 16 above and below: 1024 - 80 = 944 and 86 - 32 = 54.
    // Another bitmap size needs another box.
    painter.Text(Font::Display(), title, {40, 16, 944, 54}, Paper);
    return painter.Take();
}

}  // namespace kd::circuits::signs
