/*
 * Builds the walls, rails and catch fences that are seen along both sides of the road.
 * BuildBarriers goes through the circuit's slices, picks a print and a height for each side, and
 * collects the pieces in two models that are placed at the end. Print halves, sponsors and sold
 * stretches are all counted from the same slice index.
 */
#include "content/art/Noise.h"
#include "content/circuits/scenery/Signs.h"
#include "content/circuits/scenery/Site.h"

namespace kd::circuits {
namespace {

constexpr float HoardingHeight = 1.25f;
constexpr float RailHeight = 0.95f;
constexpr float CatchFenceHeight = 4.2f;
constexpr float CatchFenceOverhang = 0.7f;
/// Each print spans two slices, and each sponsor buys this many.
constexpr int SlicesPerSponsor = 6;
// This and SlicesPerSponsor must stay even, or the two halves of a print could fall to different
// sponsors.
constexpr int SlicesPerStretch = 18;
constexpr float SeaViewReach = 130;
constexpr Color Concrete = Color::Hex(0x9c9b96);
constexpr Color Steel = Color::Hex(0x7d858e);

/// One slice of one fence, as seen from the road.
struct Span {
    Vec3 left;
    Vec3 right;
    Vec3 outward;
};

void AddWall(Model& model, const Span& span, Rect print, bool leftHalf, float height) {
    const Vec3 up = WorldUp * height, down = WorldUp * -0.2f;
    // Each slice shows half of the print: x 0.5 and width 0.25 become width 0.125, from 0.5 for
    // the left half and from 0.625 for the right.
    print.width /= 2;
    if (!leftHalf) print.x += print.width;
    MeshBuilder& face = model[Surface::Signs];
    face.MapTo(print).Paint(colors::White).Quad(span.left + up, span.right + up, span.right, span.left);
    face.MapTo(signs::Blank)
        .Paint(Concrete)
        .Quad(span.right + up, span.left + up, span.left + down + span.outward * 0.6f,
              span.right + down + span.outward * 0.6f);
}

void AddCatchFence(Model& model, const Span& span) {
    const Vec3 low = WorldUp * RailHeight, high = WorldUp * CatchFenceHeight, behind = span.outward * 0.2f;
    const Vec3 tip = high + (WorldUp - span.outward) * CatchFenceOverhang;
    MeshBuilder& posts = model[Surface::Plain].Paint(Steel);
    // Only the left edge gets a post; the neighbouring span's post closes the other.
    posts.Beam(span.left + behind, span.left + behind + high, Vec2(0.11f));
    posts.Beam(span.left + behind + high, span.left + tip, Vec2(0.09f));
    model[Surface::Wire].Quad(span.left + behind + high, span.right + behind + high, span.right + behind + low,
                              span.left + behind + low, {6, 3});
}

}  // namespace

void BuildBarriers(Site& site) {
    const Circuit& circuit = site.circuit;
    Model walls, fences;
    int index = 0;
    for (const Stretch slice : circuit.Slices()) {
        const bool startStraight = site.line.BendIndexAt(slice.Middle()) == 0 && !circuit.HasKerb(slice.Middle());
        for (const float side : BothSides) {
            const auto at = [&](float distance) { return site.line.Point(distance, side * circuit.FenceOffset()); };
            Span span{at(slice.from), at(slice.to), site.line.Facing(slice.from) * WorldRight * side};
            // To a rider who faces the right-hand fence, the far end of the slice is on the left.
            if (side > 0) std::swap(span.left, span.right);

            const bool gravel = circuit.HasGravel(slice.Middle(), side);
            // Nothing taller than a rail stands between the rider and the sea.
            const bool seaView = !gravel && site.terrain.Offshore(OnMap(span.left + span.outward * SeaViewReach)) > 0;
            // One draw serves 18 slices of a side, so sold boards come in long runs; the start
            // straight needs no draw.
            const bool sold = !seaView && (startStraight || noise::White(index / SlicesPerStretch, int(side)) < 0.6f);
            const Rect sponsor = signs::Sponsor(index / SlicesPerSponsor * 3 + (side > 0 ? 5 : 0));
            const Rect print = sold ? sponsor : gravel ? signs::TyreWall : signs::GuardRail;
            // Of slices 4 and 5, slice 4 has the left half on the left side of the road and slice
            // 5 has it on the right, where the viewer's left is further along.
            AddWall(walls, span, print, (index % 2 == 0) == (side < 0), sold || gravel ? HoardingHeight : RailHeight);
            if (gravel || (startStraight && sold && side != circuit.PitSide())) AddCatchFence(fences, span);
        }
        ++index;
    }
    site.Place(walls, seen::Middle);
    site.Place(fences, seen::Fine);
}

}  // namespace kd::circuits
