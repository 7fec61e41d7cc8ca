/*
 * Turns a ring of corner circles into a closed road of arcs and common tangents. The constructor
 * works out each bend's entry heading and distances once, and the queries only read them. Trace
 * turns a distance into a place and a heading, on which Point and Facing build; Nearest goes the
 * opposite way. Internal headings are radians to the right of the z axis, and offsets are positive
 * to the rider's right.
 */
#include "content/circuits/CentreLine.h"

namespace kd::circuits {
namespace {

Vec2 Ahead(float heading) {
    return {std::sin(heading), std::cos(heading)};
}

Vec2 Rightward(float heading) {
    return {std::cos(heading), -std::sin(heading)};
}

/// How far to the right of the road the centre lies.
float CentreOffset(const Corner& corner) {
    return corner.radius * corner.Side();
}

/// The point of the corner's circle at which the rider has this heading.
Vec2 OnCircle(const Corner& corner, float heading) {
    return corner.centre - Rightward(heading) * CentreOffset(corner);
}

/// The heading of the straight between two corners: the one across which their centres differ by their offsets.
float TangentHeading(const Corner& from, const Corner& to) {
    // Measured across the straight, the centres lie apart by the difference of their offsets,
    // which fixes its angle to the line between them. Two right turns of equal radius differ by 0,
    // so their straight runs parallel to that line.
    const Vec2 between = to.centre - from.centre;
    return std::atan2(between.x, between.y) - std::asin((CentreOffset(to) - CentreOffset(from)) / glm::length(between));
}

}  // namespace

bool Corner::CanReach(const Corner& next) const {
    // Keeps the asin in TangentHeading within its domain: a right and then a left of radius 100
    // need centres more than 200 m apart.
    return glm::distance(centre, next.centre) > std::abs(CentreOffset(next) - CentreOffset(*this));
}

CentreLine::CentreLine(const std::vector<Corner>& corners) {
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& before = corners[(i + count - 1) % count];
        Bend bend{corners[i]};
        bend.entryHeading = TangentHeading(before, bend);
        bend.approach = glm::distance(OnCircle(before, bend.entryHeading), OnCircle(bend, bend.entryHeading));
        bend.start = i == 0 ? bend.approach / 2 : bends_.back().end + bend.approach;
        const float exitHeading = TangentHeading(bend, corners[(i + 1) % count]);
        // Side makes a left bend's falling heading count as positive, and Repeat handles the wrap:
        // a right bend from 350 to 10 degrees turns 20, not -340.
        bend.end = bend.start + bend.radius * Repeat((exitHeading - bend.entryHeading) * bend.Side(), 2 * Pi);
        bends_.push_back(bend);
    }
    length_ = bends_.back().end + bends_.front().start;

    // Two keys at each end keep the start straight level.
    heights_.keys = {{0, 0}, {bends_.front().start, 0}};
    for (const Bend& bend : bends_) heights_.keys.emplace_back(bend.Apex(), bend.height);
    heights_.keys.insert(heights_.keys.end(), {{bends_.back().end, 0}, {length_, 0}});
}

CentreLine CentreLine::Reversed() const {
    // Copying only the Corner part drops the old distances, which the constructor works out
    // afresh. The start straight stays between the same two corners.
    std::vector<Corner> corners(bends_.rbegin(), bends_.rend());
    for (Corner& corner : corners) corner.turn = corner.turn == Turn::Left ? Turn::Right : Turn::Left;
    return CentreLine(corners);
}

int CentreLine::BendIndexAt(float distance) const {
    const auto bend = std::ranges::lower_bound(bends_, Repeat(distance, length_), {}, &Bend::end);
    return bend == bends_.end() ? 0 : int(bend - bends_.begin());
}

Bounds CentreLine::Extent() const {
    constexpr float Spacing = 20;
    Bounds extent;
    for (float distance = 0; distance < length_; distance += Spacing) extent.Include(Point(distance));
    return extent;
}

CentreLine::Step CentreLine::Trace(float distance) const {
    distance = Repeat(distance, length_);
    const Bend& bend = bends_[BendIndexAt(distance)];
    // Beyond the last bend the index is 0, so a lap is taken off: with a 1000 m lap and the first
    // bend at 150, distance 950 gives -200. Negative values step back along the straight, positive
    // ones turn along the arc.
    const float into = (distance > bend.end ? distance - length_ : distance) - bend.start;
    const float heading = bend.entryHeading + std::max(into, 0.0f) / CentreOffset(bend);
    return {OnCircle(bend, heading) + Ahead(heading) * std::min(into, 0.0f), heading};
}

Vec3 CentreLine::Point(float distance, float offset, float lift) const {
    const Step step = Trace(distance);
    return AtHeight(step.place + Rightward(step.heading) * offset, Height(distance) + lift);
}

Quat CentreLine::Facing(float distance) const {
    const float slope = (Height(distance + 1) - Height(distance - 1)) / 2;
    return Euler(-std::atan(slope) * RadToDeg, Heading(distance), 0);
}

RoadPlace CentreLine::Nearest(Vec2 place) const {
    RoadPlace nearest{0, INFINITY};
    const auto consider = [&](float distance, float offset) {
        if (std::abs(offset) < std::abs(nearest.offset)) nearest = {Repeat(distance, length_), offset};
    };
    for (const Bend& bend : bends_) {
        const Vec2 ahead = Ahead(bend.entryHeading);
        const Vec2 fromEntry = place - OnCircle(bend, bend.entryHeading);
        const float along = Clamp(glm::dot(fromEntry, ahead), -bend.approach, 0);
        const Vec2 aside = fromEntry - ahead * along;
        consider(bend.start + along, glm::length(aside) * Sign(aside.x * ahead.y - aside.y * ahead.x));

        // Scaled by Side, this points to the rider's right in either turn, so its angle yields the
        // heading.
        const Vec2 inward = (bend.centre - place) * bend.Side();
        const float turned = Repeat((std::atan2(-inward.y, inward.x) - bend.entryHeading) * bend.Side(), 2 * Pi);
        const float distance = bend.start + turned * bend.radius;
        // A place beyond the arc's end needs no candidate here, as the next bend's clamped
        // straight begins at that end.
        if (distance < bend.end) consider(distance, (bend.radius - glm::length(inward)) * bend.Side());
    }
    return nearest;
}

}  // namespace kd::circuits
