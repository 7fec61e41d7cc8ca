/*
 * Refuses a plan whose road breaks the limits below, pointing the error at the JSON entry at
 * fault. The checks run from cheap to derived: plain numbers and corners first, then a CentreLine
 * built from them, which is sampled for clearance and slope. That order matters, because the line
 * can only be built from corners that can reach each other.
 */
#include "content/circuits/CircuitPlan.h"

#include <fmt/core.h>

namespace kd::circuits {
namespace {

// The limits within which the computer riders are known to get round, in metres.
constexpr float MinWidth = 14;
constexpr float MinRunOff = 8;
constexpr float MinRadius = 70;
constexpr float MinStartStraight = 300;
constexpr float MaxSlope = 0.08f;
/// Over a sharper crest the fastest bikes take off.
constexpr float MinCrestRadius = 900;
/// Between the fences of two stretches, for the fences' own thickness.
constexpr float MinFenceGap = 12;

constexpr float SampleSpacing = 10;

[[noreturn]] void Refuse(const JsonValue& corners, std::size_t corner, std::string_view problem, Vec2 place) {
    corners.Items().at(corner).Fail(fmt::format("{} at ({:.0f}, {:.0f})", problem, place.x, place.y));
}

// Blames the bend that the distance lies in or leads up to, so a fault on a straight is reported
// against the corner after it.
[[noreturn]] void Refuse(const JsonValue& corners, const CentreLine& line, float distance, std::string_view problem) {
    Refuse(corners, line.BendIndexAt(distance), problem, OnMap(line.Point(distance)));
}

void CheckCorners(const JsonValue& json, const std::vector<Corner>& corners) {
    if (corners.size() < 2) json.Fail("a circuit needs at least two corners");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        if (corner.radius < MinRadius) {
            Refuse(json, i, fmt::format("too tight: the radius is under {} m", MinRadius), corner.centre);
        }
        // The last corner is tested against the first, as the road is closed.
        if (!corner.CanReach(corners[(i + 1) % corners.size()])) {
            Refuse(json, i, "no room for a straight to the next corner", corner.centre);
        }
        if ((i == 0 || i + 1 == corners.size()) && corner.height != 0) {
            Refuse(json, i, "the corners at the ends of the start straight must have height 0", corner.centre);
        }
    }
}

void CheckClearance(const JsonValue& json, const CentreLine& line, float clearance) {
    std::vector<Vec2> samples(std::size_t(line.Length() / SampleSpacing));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = OnMap(line.Point(float(i) * SampleSpacing));

    // Places this near each other along the road are neighbours, not two stretches.
    const auto neighbours = std::size_t(2 * clearance / SampleSpacing);
    // Starting at the clearance means that only a pair closer than allowed sets worst.
    float nearest = clearance;
    std::optional<std::size_t> worst;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The second condition skips neighbours across the start line: with 300 samples and 10
        // neighbours, sample 0 is compared with 10 to 289. It adds on both sides because unsigned
        // subtraction could wrap below zero.
        for (std::size_t j = i + neighbours; j < samples.size() && j + neighbours < i + samples.size(); ++j) {
            const float gap = glm::distance(samples[i], samples[j]);
            if (gap < nearest) nearest = gap, worst = i;
        }
    }
    if (!worst) return;
    Refuse(json, line, float(*worst) * SampleSpacing,
           nearest < SampleSpacing ? "the road crosses itself" : "two stretches leave no room for their fences");
}

void CheckProfile(const JsonValue& json, const CentreLine& line) {
    for (float distance = 0; distance < line.Length(); distance += SampleSpacing) {
        // Height wraps, so at distance 0 this reads the end of the lap.
        const float slopeBefore = (line.Height(distance) - line.Height(distance - SampleSpacing)) / SampleSpacing;
        const float slopeAfter = (line.Height(distance + SampleSpacing) - line.Height(distance)) / SampleSpacing;
        if (std::abs(slopeAfter) > MaxSlope) Refuse(json, line, distance, "the road is too steep");
        // Over one step the slope changes by about the step divided by the radius, so the limit is
        // 10 / 900, or 0.011. Going from 0.03 to 0.01 is refused; a dip gives a negative
        // difference and passes.
        if (slopeBefore - slopeAfter > SampleSpacing / MinCrestRadius) {
            Refuse(json, line, distance, "the crest is too sharp");
        }
    }
}

}  // namespace

void CircuitPlan::Check(const JsonValue& json) const {
    if (width < MinWidth) json["width"].Fail(fmt::format("must be at least {} m", MinWidth));
    if (runOff < MinRunOff) json["runOff"].Fail(fmt::format("must be at least {} m", MinRunOff));
    const JsonValue list = json["corners"];
    CheckCorners(list, corners);

    const CentreLine line(corners);
    if (line.Bends().front().approach < MinStartStraight) {
        Refuse(list, line, 0, fmt::format("the start straight is under {} m", MinStartStraight));
    }
    // Measured between the middles of two stretches: half a road and one run-off for each, plus
    // the gap.
    CheckClearance(list, line, width + 2 * runOff + MinFenceGap);
    CheckProfile(list, line);
    lighting.Check(json["lighting"]);
    // Light() dereferences this record without a test, so it has to exist.
    if (!lighting.GetLightProperties(timeOfDay)) json["lighting"].Fail("has no record for " + NameOf(timeOfDay));
}

}  // namespace kd::circuits
