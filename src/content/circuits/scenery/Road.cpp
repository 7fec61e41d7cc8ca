/*
 * Lays the road as strips of quads that follow the centre line, slice by slice: asphalt with its
 * lines and rubbered band, kerb or apron, run-off, and a skirt down to the terrain. Those all pass
 * through Strip, which joins two edges given as offsets from the centre line. Skid marks go into a
 * model of their own, which BuildRoad places with a closer visibility. Both the dark band and the
 * marks take their course from RacingLine, so a change there moves them together.
 */
#include "content/art/Noise.h"
#include "content/circuits/scenery/Site.h"

namespace kd::circuits {
namespace {

constexpr Color LinePaint = Color::Hex(0xfafaf5);
constexpr float LineWidth = 0.35f;
constexpr float KerbStripeLength = 3;
constexpr float KerbHeight = 0.05f;
constexpr float RubberHalfWidth = 3.2f;
constexpr float RubberShade = 0.74f;
constexpr float SkidMarkWidth = 0.16f;
constexpr float DegreesPerSkidMark = 7;
/// The ground slopes away behind the barrier, to meet the terrain.
constexpr float SkirtWidth = 7;
constexpr float SkirtDrop = 2;

/// One long side of a strip, at the start and at the end of its slice.
struct Edge {
    // The x is the offset at the start of the slice and y the one at its end, so an edge can drift
    // sideways along the slice.
    Vec2 offset;
    Color color;
    float lift = 0;

    Edge(float constantOffset, Color shade, float height = 0) : offset(constantOffset), color(shade), lift(height) {}
    Edge(Vec2 offsets, Color shade) : offset(offsets), color(shade) {}
};

// Keeps references into the site, so it must not outlive it.
class RoadBuilder {
public:
    explicit RoadBuilder(const Site& site) : circuit_(site.circuit), line_(site.line), theme_(site.theme) {}

    /// Black lines that swing in towards each corner and out of it, from the riders of either direction.
    Model SkidMarks(Random& random) const {
        Model marks;
        for (const Bend& bend : line_.Bends()) {
            // One mark for each full 7 degrees: a bend of 90 gets 12, and one below 7 gets none.
            for (int i = 0; i < int(bend.Degrees() / DegreesPerSkidMark); ++i) {
                const float from = random.Range(bend.start - 90, bend.end + 50);
                AddSkidMark(marks[Surface::Rubber], {from, from + random.Range(20.0f, 50.0f)}, random);
            }
        }
        return marks;
    }

    // Hands over the collected model by moving it out, so this can be called once per builder.
    Model Surfaces() {
        int index = 0;
        for (const Stretch slice : circuit_.Slices()) {
            LayAsphalt(slice, index == 0);
            for (const float side : BothSides) {
                LayShoulder(slice, side);
                LayRunOff(slice, side, index);
            }
            ++index;
        }
        return std::move(model_);
    }

private:
    void Strip(Surface surface, Stretch along, Edge left, Edge right) {
        // On the negative side callers name the inner edge first. Sorting by offset keeps the
        // order of the corners the same on both sides, so that the quads face up.
        if (left.offset.x > right.offset.x) std::swap(left, right);
        const Vec2 span = surface == Surface::Asphalt ? Vec2(9, 14) : Vec2(7);
        const auto corner = [&](const Edge& edge, int end) {
            const float distance = end == 0 ? along.from : along.to;
            // Slow changes of tone hide the repeats of the texture.
            const float wear = 0.93f + 0.14f * noise::Smooth({edge.offset[end] / 9, distance / 22}, 5);
            return Vertex{line_.Point(distance, edge.offset[end], edge.lift), line_.Facing(distance) * WorldUp,
                          Vec2(edge.offset[end], distance) / span, edge.color.Scaled(wear)};
        };
        model_[surface].Append(
            {{corner(left, 1), corner(right, 1), corner(right, 0), corner(left, 0)}, {0, 1, 2, 0, 2, 3}});
    }

    /// Wide on the way in and out of a bend, and tight at its apex.
    float RacingLine(float distance) const {
        float pull = 0;
        for (const Bend& bend : line_.Bends()) {
            // Zero at the apex, and 1 or -1 at 15 beyond either end of the bend. Between those the
            // pull is towards the bend's side; further out 1 - t * t turns negative, which gives
            // the swing to the other side, and the exponential fades it away.
            const float t = (distance - bend.Apex()) / ((bend.end - bend.start) / 2 + 15);
            pull += bend.Side() * 1.6f * (1 - t * t) * std::exp(-t * t / 2);
        }
        // Since tanh stays within -1 and 1, the band keeps at least 1 from the road's edge however
        // many bends add up. A lone bend pulls 1.6 at its apex, which gives 0.92 of the limit.
        return std::tanh(pull) * (circuit_.RoadEdge() - RubberHalfWidth - 1);
    }

    void AddSkidMark(MeshBuilder& mesh, Stretch along, Random& random) const {
        const Vec2 stray{random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)};
        const float darkness = random.Range(0.25f, 0.55f);
        const auto corner = [&](float distance, float side) {
            const float t = InverseLerp(along.from, along.to, distance);
            const float offset = RacingLine(distance) + Lerp(stray.x, stray.y, t * t) + side * SkidMarkWidth / 2;
            // Lifted slightly so that it does not flicker against the asphalt. The sine brings the
            // alpha to nothing at both ends, so a mark fades in and out.
            return Vertex{.position = line_.Point(distance, offset, 0.02f),
                          .color = colors::Black.WithAlpha(darkness * std::sin(t * Pi))};
        };
        for (const Stretch piece : along.Split(4)) {
            mesh.Append({{corner(piece.to, -1), corner(piece.to, 1), corner(piece.from, 1), corner(piece.from, -1)},
                         {0, 1, 2, 0, 2, 3}});
        }
    }

    void LayAsphalt(Stretch slice, bool holdsStartLine) {
        const Color asphalt = theme_.palette.asphalt;
        const float edge = circuit_.RoadEdge() - LineWidth;
        for (const float side : BothSides)
            Strip(Surface::Asphalt, slice, {side * edge, LinePaint}, {side * circuit_.RoadEdge(), LinePaint});
        // The edge lines above need the whole slice, so they are laid before its start moves on.
        // The slice is a copy, and the shoulder still begins at the original distance.
        if (holdsStartLine) slice.from = LayStartLine(edge);

        const Vec2 rubber{RacingLine(slice.from), RacingLine(slice.to)};
        for (const float side : BothSides) {
            // The offsets are taken at both ends of the slice, so the band joins that of the next
            // slice without a step.
            const Edge fringe{rubber + side * RubberHalfWidth, asphalt};
            Strip(Surface::Asphalt, slice, {rubber, asphalt.Scaled(RubberShade)}, fringe);
            Strip(Surface::Asphalt, slice, fringe, {side * edge, asphalt.Scaled(1.08f)});
        }
    }

    /// Returns the distance at which the asphalt goes on.
    float LayStartLine(float edge) {
        constexpr float Square = 0.8f;
        constexpr int Rows = 3;
        for (int row = 0; row < Rows; ++row) {
            // Starting from the row number shifts the pattern by one square each time: row 0
            // begins dark, row 1 white.
            int square = row;
            for (const Stretch across : Stretch{-edge, edge}.Split(Square)) {
                const Color color = ++square % 2 == 0 ? LinePaint : Color::Hex(0x202024);
                // Measured from distance 0, not from the slice, so the first slice has to begin
                // there and be longer than the 2.4 that three rows take.
                Strip(Surface::Asphalt, {float(row) * Square, float(row + 1) * Square}, {across.from, color},
                      {across.to, color});
            }
        }
        return Rows * Square;
    }

    void LayShoulder(Stretch slice, float side) {
        const Palette& palette = theme_.palette;
        const float inner = side * circuit_.RoadEdge(), outer = side * circuit_.ShoulderEdge();
        // The middle decides for the whole slice, so a kerb starts and ends at slice borders.
        if (!circuit_.HasKerb(slice.Middle()))
            return Strip(Surface::Asphalt, slice, {inner, palette.apron}, {outer, palette.apron});
        bool striped = false;
        for (const Stretch block : slice.Split(KerbStripeLength)) {
            const Color color = (striped = !striped) ? palette.kerbStripe : palette.kerb;
            Strip(Surface::Asphalt, block, {inner, color.Scaled(0.9f)},
                  {outer + side * KerbHeight, color.Scaled(1.1f), KerbHeight});
        }
    }

    void LayRunOff(Stretch slice, float side, int index) {
        const Palette& palette = theme_.palette;
        const float inner = side * circuit_.ShoulderEdge(), fence = side * circuit_.FenceOffset();
        const Surface verge = theme_.arid ? Surface::Gravel : Surface::Grass;
        if (circuit_.HasGravel(slice.Middle(), side)) {
            Strip(Surface::Gravel, slice, {inner, palette.gravel.Scaled(0.92f)}, {fence, palette.gravel});
        } else {
            // Integer division pairs the slices, so the mown stripes are two slices long: 0 and 1
            // are dark, 2 and 3 light.
            const bool mown = !theme_.arid && index / 2 % 2 == 0;
            const Color color = palette.verge.Scaled(mown ? 0.88f : 1);
            Strip(verge, slice, {inner, color}, {fence, color.Scaled(0.9f)});
        }
        // Starts at the fence at road level and falls by 2 over a width of 7, while its colour
        // passes from the verge's to the ground's.
        Strip(verge, slice, {fence, palette.verge}, {fence + side * SkirtWidth, palette.ground, -SkirtDrop});
    }

    const Circuit& circuit_;
    const CentreLine& line_;
    const Theme& theme_;
    Model model_;
};

}  // namespace

void BuildRoad(Site& site) {
    RoadBuilder road(site);
    site.Place(road.Surfaces(), seen::Middle);
    site.Place(road.SkidMarks(site.random), seen::Close);
}

}  // namespace kd::circuits
