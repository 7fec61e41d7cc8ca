/*
 * Answers where a lap has kerbs, gravel and pits, from the bends of its centre line, and loads the
 * plans of all tracks into one catalogue.
 */
#include "content/circuits/Circuit.h"

#include "platform/core/Assets.h"

namespace kd::circuits {
namespace {

constexpr float SliceLength = 6;
/// How far a kerb and a gravel trap reach beyond the ends of their bend.
constexpr float KerbOverrun = 18;
constexpr float GravelOverrun = 24;
constexpr float MinGravelDegrees = 60;

bool IsNear(const Bend& bend, float distance, float overrun) {
    // Does not wrap, so distance must lie within the lap. A checked plan has at least 150 m of
    // straight on each side of the line, more than either overrun.
    return distance > bend.start - overrun && distance < bend.end + overrun;
}

}  // namespace

std::vector<Stretch> Stretch::Split(float length) const {
    const int count = std::max(RoundToInt(Length() / length), 1);
    // Neighbouring pieces share the same computed cut. A 1000 m lap at 6 m gives 167 pieces of
    // about 5.99 m.
    const auto cut = [&](int i) { return Lerp(from, to, float(i) / float(count)); };
    std::vector<Stretch> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back({cut(i), cut(i + 1)});
    return pieces;
}

std::vector<Stretch> Circuit::Slices() const {
    return Stretch{0, line.Length()}.Split(SliceLength);
}

bool Circuit::HasKerb(float distance) const {
    return std::ranges::any_of(line.Bends(), [&](const Bend& bend) { return IsNear(bend, distance, KerbOverrun); });
}

bool Circuit::HasGravel(float distance, float side) const {
    return std::ranges::any_of(line.Bends(), [&](const Bend& bend) {
        // Gravel lies on the outside of a bend only; side must be exactly -1 or 1.
        return side != bend.Side() && bend.Degrees() > MinGravelDegrees && IsNear(bend, distance, GravelOverrun);
    });
}

float Circuit::PitSide() const {
    float turned = 0;
    for (const Bend& bend : line.Bends()) turned += bend.Degrees() * bend.Side();
    return Sign(turned);
}

CircuitCatalogue::CircuitCatalogue() {
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        // Added in enum order, because the catalogue is indexed by the enum's value.
        circuits_.push_back(
            std::make_shared<Circuit>(Assets::Load<CircuitPlan>("circuits/" + NameOf(track) + ".json")));
    }
}

}  // namespace kd::circuits
