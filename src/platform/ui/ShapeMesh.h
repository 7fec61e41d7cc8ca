#pragma once

#include "platform/ui/Image.h"

namespace kd {

/// The triangles of a shape. Its edge is a strip across which the coverage falls to nothing.
struct ShapeMesh {
    struct Point {
        Vec2 position{0};
        float coverage = 1;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// With a `fade` of 0 the edge is hard. `pixel` sets how finely corners are rounded.
    static ShapeMesh Of(const Shape& shape, Rect area, float fade, float pixel);

    /// The part on the side of a line through `origin` that `inwards` points to.
    ShapeMesh Cut(Vec2 origin, Vec2 inwards) const;
    /// The part between two bearings from `center`, in degrees clockwise from the top.
    ShapeMesh Sector(Vec2 center, float from, float to) const;
};

}  // namespace kd
