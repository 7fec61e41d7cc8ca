#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Enum.h"

namespace kd::circuits {

KD_ENUM(Turn, Left, Right);

/// A circle that the road wraps around, as a belt does a pulley.
struct Corner {
    Vec2 centre{0};  // x and z
    float radius = 0;
    Turn turn = Turn::Right;
    float height = 0;  // at the apex, above the start line

    /// 1 when the centre lies to the rider's right, else -1.
    float Side() const { return turn == Turn::Right ? 1.0f : -1.0f; }
    /// Whether a straight can leave this corner and enter the other.
    bool CanReach(const Corner& next) const;

    KD_FIELDS(centre, radius, turn, height)
};

/// A corner as the rider meets it. Distances are metres from the start line.
struct Bend : Corner {
    float approach = 0;  // the length of the straight before it
    float start = 0;
    float end = 0;
    float entryHeading = 0;  // radians

    float Apex() const { return (start + end) / 2; }
    float Degrees() const { return (end - start) / radius * RadToDeg; }
};

/// Where a point on the map lies in relation to the road.
struct RoadPlace {
    float distance = 0;  // along it
    float offset = 0;    // to the right of its middle
};

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}

/// The middle of a closed road: the corners' arcs, joined by their common tangents. The start line is halfway along
/// the straight from the last corner to the first. Distances wrap, so negative ones lie before the line.
class CentreLine {
public:
    /// Each corner must be able to reach the next.
    explicit CentreLine(const std::vector<Corner>& corners);
    /// The same road for a rider who goes the other way round.
    CentreLine Reversed() const;

    float Length() const { return length_; }
    const std::vector<Bend>& Bends() const { return bends_; }
    /// The bend that `distance` lies in or leads up to.
    int BendIndexAt(float distance) const;
    Bounds Extent() const;

    float Height(float distance) const { return heights_.Evaluate(Repeat(distance, length_)); }
    /// Degrees to the right of the z axis.
    float Heading(float distance) const { return Trace(distance).heading * RadToDeg; }
    Vec3 Point(float distance, float offset = 0, float lift = 0) const;
    /// Along the road, and up or down its slope.
    Quat Facing(float distance) const;
    RoadPlace Nearest(Vec2 place) const;

private:
    struct Step {
        Vec2 place;
        float heading;
    };
    Step Trace(float distance) const;

    std::vector<Bend> bends_;
    Curve heights_;
    float length_ = 0;
};

}  // namespace kd::circuits
