/*
 * Paints the plants of a theme into one atlas of square cells, a column for each planting and a
 * row for each variant. PaintFoliage looks up the species, has a new PlantPainter paint it on its
 * own small bitmap, and copies that into its cell. The species' habit picks the painting method,
 * while its colours, and for broadleaf trees its crown, tell plants of the same habit apart. Each
 * method paints from back to front, since later strokes cover earlier ones. Seeds are fixed, so
 * the pictures don't change between runs.
 */
#include "content/circuits/scenery/Foliage.h"

#include <map>

#include "content/art/Painter.h"
#include "platform/core/Random.h"

namespace kd::circuits {
namespace {

// In pixels. Strokes are given as shares and grow with it, but their number doesn't, nor do the
// clear lines left in PaintFoliage.
constexpr int CellSize = 256;

enum class Habit { Broadleaf, Column, Conifer, Palm, Cactus, Bare };

struct Species {
    Habit habit;
    // Only PlantSize reads this. Every plant is painted to fill a square, whatever its real
    // proportions.
    Vec2 size;
    Color shade;
    Color light;
    /// How far down the picture the crown reaches, 0..1.
    float crown = 0.8f;
    // Follows the crown in the initialiser, so the palm's row has to give a crown, which its
    // painting never reads, in order to set this.
    Color bark = Color::Hex(0x4a3a2c);
};

// The table lives on after the first call, which lets PlantPainter keep a reference to its row. A
// kind without a row makes at() throw.
const Species& SpeciesOf(Plant kind) {
    using enum Habit;
    constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    static const std::map<Plant, Species> species{
        {Plant::Oak, {Broadleaf, {15, 14}, Hex(0x1f3d1a), Hex(0x7ba53c)}},
        {Plant::Cherry, {Broadleaf, {12, 10}, Hex(0xb85c86), Hex(0xffe0ea), 0.76f}},
        {Plant::Maple, {Broadleaf, {12, 12}, Hex(0x6e1410), Hex(0xf8582a)}},
        {Plant::Ginkgo, {Broadleaf, {10, 15}, Hex(0x9a6410), Hex(0xffd83c), 0.86f}},
        {Plant::Cedar, {Conifer, {9, 22}, Hex(0x12291c), Hex(0x44763c)}},
        {Plant::Cypress, {Column, {4.2f, 17}, Hex(0x10240f), Hex(0x4a7030)}},
        {Plant::StonePine, {Broadleaf, {17, 16}, Hex(0x17301a), Hex(0x648f38), 0.42f, Hex(0x6b4a34)}},
        {Plant::Olive, {Broadleaf, {8, 6.5f}, Hex(0x36452c), Hex(0xa3b486), 0.76f}},
        {Plant::Poplar, {Column, {6, 21}, Hex(0x2c4a1c), Hex(0xa4c050)}},
        {Plant::Palm, {Palm, {11, 14}, Hex(0x1c451c), Hex(0x86b83e), 0, Hex(0x8a7050)}},
        {Plant::Jungle, {Broadleaf, {20, 18}, Hex(0x0c3016), Hex(0x4cb040), 0.9f}},
        {Plant::Acacia, {Broadleaf, {14, 9}, Hex(0x39421c), Hex(0x9aa648), 0.48f}},
        {Plant::Cactus, {Cactus, {5, 9}, Hex(0x27452a), Hex(0x7fa05a)}},
        {Plant::Bare, {Bare, {16, 16}, Hex(0x352e2a), Hex(0x9a948e)}},
        {Plant::Fir, {Conifer, {9, 17}, Hex(0x14281f), Hex(0xcfe0e0)}},
        {Plant::Shrub, {Broadleaf, {4.5f, 2.8f}, Hex(0x3a4024), Hex(0x9c9c58), 1.05f}},
    };
    return species.at(kind);
}

/// Paints one plant. Places and sizes are shares of the picture, from its top left.
class PlantPainter {
public:
    PlantPainter(const Species& species, std::uint64_t seed) : species_(species), random_(seed) {}

    Bitmap Paint() {
        switch (species_.habit) {
            case Habit::Broadleaf: PaintBroadleaf(); break;
            case Habit::Column: PaintColumn(); break;
            case Habit::Conifer: PaintConifer(); break;
            case Habit::Palm: PaintPalm(); break;
            case Habit::Cactus: PaintCactus(); break;
            case Habit::Bare: PaintBough({0.5f, 1}, 0, 0.26f, 0.05f); break;
        }
        return painter_.Take();
    }

private:
    void Line(Vec2 from, Vec2 to, float width, Color color) {
        painter_.StrokeLine(from * float(CellSize), to * float(CellSize), width * CellSize, color);
    }
    void Dab(Vec2 at, float radius, float light) {
        painter_.FillCircle(at * float(CellSize), radius * CellSize, Leaf(light));
    }
    // The small random shift gives neighbouring leaves different tones. It draws a number on each
    // call, so even asking for a colour moves the sequence on.
    Color Leaf(float light) { return Lerp(species_.shade, species_.light, light + random_.Range(-0.12f, 0.12f)); }
    // The square root keeps the points from crowding at the middle of the disc.
    Vec2 InDisc() { return Up(random_.Range(0.0f, 360.0f)) * std::sqrt(random_.Value()); }
    // A unit vector, clockwise from the top of the picture: 0 gives (0, -1) because y grows
    // downwards, and 90 gives (1, 0).
    static Vec2 Up(float degrees) { return {std::sin(degrees * DegToRad), -std::cos(degrees * DegToRad)}; }

    /// Clumps of leaves, the lowest first, each lit from above.
    void PaintBroadleaf() {
        // Reach is what is left once a clump's own size is taken off. A crown of 0.8 gives clumps
        // of 0.118 and a sideways reach of 0.352, so leaf centres stay within 0.03 to 0.97 for any
        // crown.
        const float clump = 0.05f + 0.085f * species_.crown;
        const Vec2 centre{0.5f, species_.crown / 2 + 0.02f}, reach{0.47f - clump, species_.crown / 2 - clump * 0.75f};
        // A quarter of the way from the crown's lower edge to the ground: 0.85 for a crown of 0.8.
        // The shrub's crown of 1.05 puts the fork below the picture, and its leaves reach the
        // ground.
        const Vec2 fork{0.5f + random_.Range(-0.03f, 0.03f), Lerp(species_.crown, 1, 0.25f)};
        Line({0.5f, 1}, fork, 0.045f, species_.bark);
        std::vector<Vec2> clumps(34);
        for (Vec2& place : clumps) place = InDisc();
        // The largest y is the lowest clump. Painted first, it is overlapped by the brighter ones
        // above. The branches go to every fourth clump, and before any leaves, so that they show
        // only through gaps.
        std::ranges::sort(clumps, std::greater{}, [](Vec2 place) { return place.y; });
        for (std::size_t i = 0; i < clumps.size(); i += 4)
            Line(fork, centre + clumps[i] * reach, 0.016f, species_.bark);
        for (const Vec2 place : clumps) {
            for (int leaf = 0; leaf < 60; ++leaf) {
                const Vec2 within = InDisc();
                Dab(centre + place * reach + within * Vec2(clump, clump * 0.72f), random_.Range(0.008f, 0.018f),
                    0.48f - 0.24f * place.y - 0.3f * within.y - 0.1f * within.x);
            }
        }
    }

    void PaintColumn() {
        Line({0.5f, 1}, {0.5f, 0.8f}, 0.1f, species_.bark);
        for (int leaf = 0; leaf < 1500; ++leaf) {
            // The square root puts more of the leaves low down, where the column is broad.
            const float down = std::sqrt(random_.Value()), across = random_.Range(-1.0f, 1.0f);
            // The width is greatest about 0.63 of the way down and narrows to both ends. The two
            // factors add up to 0.93, under one half turn, so the sine isn't negative; if it were,
            // pow with 0.8 would give NaN.
            const float girth = 0.42f * std::pow(std::sin(Pi * down * down * 0.35f + Pi * down * 0.58f), 0.8f);
            const Vec2 at{0.5f + across * girth, 0.03f + down * 0.92f};
            Line(at, at - Vec2(-across * 0.02f, 0.012f), 0.03f, Leaf(0.55f - 0.3f * across - 0.25f * down));
        }
    }

    void PaintConifer() {
        Line({0.5f, 1}, {0.5f, 0.05f}, 0.03f, species_.bark);
        constexpr int Tiers = 13;
        // From the bottom tier to the top, so each hangs over the one beneath. The lowest has 127
        // twigs and the highest 19, in step with their widths.
        for (int tier = Tiers; tier > 0; --tier) {
            const float down = float(tier) / Tiers;
            for (int twig = 0; twig < 10 + tier * 9; ++twig) {
                const float across = random_.Range(-1.0f, 1.0f), droop = random_.Value();
                const Vec2 at{0.5f + across * 0.43f * down,
                              down * 0.8f - 0.03f + (0.06f * std::abs(across) + 0.05f * droop)};
                // The hem of a tier is darker than its top, which is what separates it from the
                // tier below.
                Line(at, at + Vec2(across * 0.04f, 0.016f), 0.02f, Leaf(0.8f - 0.85f * droop - 0.12f * across));
            }
        }
    }

    void PaintPalm() {
        const Vec2 top{0.5f + random_.Range(-0.05f, 0.05f), 0.27f};
        for (float t = 0; t < 1; t += 0.025f) {
            // Height grows evenly but the lean with the square, so the trunk leaves the ground
            // upright and bends more towards the top. The random shade of each short piece makes
            // the rings of the bark.
            const auto at = [&](float share) { return Vec2(Lerp(0.5f, top.x, share * share), Lerp(1, top.y, share)); };
            Line(at(t), at(t + 0.025f), Lerp(0.05f, 0.03f, t), species_.bark.Scaled(random_.Range(0.75f, 1.1f)));
        }
        // Starts with the hanging fronds, 125 degrees from upright, and ends with the nearly
        // upright ones in front, on alternate sides. Later fronds are lighter too.
        for (int frond = 0; frond < 22; ++frond) {
            const float angle =
                Lerp(125, 5, float(frond) / 22) * (frond % 2 == 0 ? 1.0f : -1.0f) + random_.Range(-8.0f, 8.0f);
            // The squared term bends the frond down towards its tip.
            const auto at = [&](float t) { return top + Up(angle) * t * Vec2(0.4f, 0.34f) + Vec2(0, 0.13f * t * t); };
            for (float t = 0.05f; t < 1; t += 0.045f) {
                const Color color = Leaf(float(frond) / 30 + 0.25f * t);
                const float leaflet = 0.06f * std::sin(Pi * (0.15f + 0.8f * t));
                Line(at(t - 0.05f), at(t), 0.011f, color);
                for (const float lean : {-0.5f, 0.5f})
                    Line(at(t), at(t) + Vec2(lean * leaflet, leaflet), 0.009f, color);
            }
        }
    }

    void PaintCactus() {
        // Narrower and lighter passes make each limb look round.
        const float left = random_.Range(0.5f, 0.66f), right = random_.Range(0.42f, 0.6f);
        // The whole plant is painted in each pass. Finishing one limb at a time would lay the dark
        // edge of the trunk over the lit arms where they join.
        for (const float pass : {0.0f, 0.35f, 0.7f}) {
            const auto limb = [&](const std::vector<Vec2>& path, float width) {
                // Each lighter pass moves left, as if lit from that side. At 0.7 the trunk's
                // stripe is 0.048 wide and moved by 0.021, still well inside the dark 0.16.
                const Vec2 shift{-0.03f * pass, 0};
                for (std::size_t i = 1; i < path.size(); ++i) {
                    Line(path[i - 1] + shift, path[i] + shift, width * (1 - pass),
                         Lerp(species_.shade, species_.light, pass * 1.3f));
                }
            };
            limb({{0.48f, left}, {0.28f, left - 0.01f}, {0.2f, left - 0.07f}, {0.2f, left - 0.3f}}, 0.11f);
            limb({{0.52f, right}, {0.72f, right - 0.01f}, {0.8f, right - 0.07f}, {0.8f, right - 0.24f}}, 0.11f);
            limb({{0.5f, 1}, {0.5f, 0.1f}}, 0.16f);
        }
    }

    // Draws one bough and then calls itself for up to three thinner ones from its end. Starting at
    // 0.26, lengths fall below the limit after four to eight further levels.
    void PaintBough(Vec2 from, float angle, float length, float width) {
        const Vec2 to = glm::clamp(from + Up(angle) * length, 0.02f, 0.98f);
        // Boughs wider than about 0.014 take the full shade, and thinner ones grow lighter. The
        // least width of 0.005 is little more than a pixel and doesn't affect the colour.
        Line(from, to, std::max(width, 0.005f), Lerp(species_.light, species_.shade, width * 70));
        // Tested after the stroke, so the last twigs are still drawn.
        if (length < 0.045f) return;
        for (const float lean : {-34, 0, 34}) {
            // Leaving out some of the straight shoots opens the crown and makes the forks uneven.
            if (lean == 0 && random_.Value() < 0.4f) continue;
            // Taking a tenth off the angle draws the boughs back towards upright, against the
            // leans that add up.
            PaintBough(to, angle * 0.9f + lean + random_.Range(-12.0f, 12.0f), length * random_.Range(0.64f, 0.8f),
                       width * 0.62f);
        }
    }

    const Species& species_;
    Random random_;
    Painter painter_{CellSize, CellSize};
};

}  // namespace

Vec2 PlantSize(Plant kind) {
    return SpeciesOf(kind).size;
}

Bitmap PaintFoliage(const std::vector<Planting>& plants) {
    Bitmap atlas(CellSize * int(plants.size()), CellSize * PlantVariants);
    for (int column = 0; column < int(plants.size()); ++column) {
        for (int row = 0; row < PlantVariants; ++row) {
            // The seed depends on the row alone, so a kind that is planted twice gets two
            // identical columns.
            const Bitmap plant = PlantPainter(SpeciesOf(plants[column].kind), row + 1).Paint();
            // The last lines stay clear, or the trunk would show over the top of the plant below.
            for (int y = 0; y < CellSize - 4; ++y) {
                std::copy_n(&plant.pixels[y * CellSize], CellSize, &atlas.At(column * CellSize, row * CellSize + y));
            }
        }
    }
    // Runs once, after all the cells are in place.
    Painter painter(std::move(atlas));
    painter.BleedEdges();
    return painter.Take();
}

}  // namespace kd::circuits
