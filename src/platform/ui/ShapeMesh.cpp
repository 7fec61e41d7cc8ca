/*
 * Builds the triangles of a rounded, chamfered, slanted or stroked rectangle from nested rings of
 * points. Of adds rings from the outside in, joins each to the one before, and fills the last with
 * a fan unless the shape is a stroke. The joining pairs points by index, so the rings of one shape
 * must have equal counts. Cut and Sector clip a mesh by straight lines and blend the coverage at
 * the cuts, which keeps soft edges soft.
 */
#include "platform/ui/ShapeMesh.h"

namespace kd {
namespace {

/// How much shorter the cut of a chamfer gets for each unit that the outline moves in: 2 - sqrt(2).
constexpr float ChamferShrink = 0.586f;

Vec2 Bearing(float degrees) {
    return {std::sin(degrees * DegToRad), std::cos(degrees * DegToRad)};
}

/// Adds the outline, moved in by `inset`, clockwise from the top right. The count of points does not depend on `inset`.
void AddRing(ShapeMesh& mesh, const Shape& shape, Rect area, int arcSteps, float inset, float coverage) {
    // The slant pushes points sideways by their height, so that width is taken off first. Height
    // 40 and slant 0.25 lean 5 each way, 10 in all.
    const Vec2 whole = (area.Size() - Vec2(std::abs(shape.slant) * area.height, 0)) / 2.0f;
    const Vec2 half = glm::max(whole - inset, 0.0f);
    // The radius shrinks with the inset, which keeps the arcs of successive rings concentric.
    const float radius = Clamp(std::min({shape.radius, whole.x, whole.y}) - inset, 0, std::min(half.x, half.y));
    const float chamfer = Clamp(shape.chamfer - inset * ChamferShrink, 0, std::min(half.x, half.y));
    const auto add = [&](Vec2 point) {
        mesh.points.push_back({area.Center() + point + Vec2(shape.slant * point.y, 0), coverage});
    };

    const std::array<Vec2, 4> corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    for (int i = 0; i < 4; ++i) {
        // Odd corners are the bottom right and the top left; the other two keep the radius.
        const bool chamfered = shape.chamfer > 0 && i % 2 == 1;
        const float reach = chamfered ? chamfer : radius;
        const int steps = chamfered ? 1 : arcSteps;
        for (int step = 0; step <= steps; ++step) {
            // Each corner sweeps a quarter turn from 90 * i. With 0 steps it is a single point,
            // and the maximum avoids 0 / 0.
            const float bearing = 90 * (float(i) + float(step) / float(std::max(steps, 1)));
            add(corners[i] * (half - reach) + Bearing(bearing) * reach);
        }
    }
}

// Needs a convex outline in order. Fewer than three points add nothing.
void AddFan(ShapeMesh& mesh, std::uint32_t first) {
    for (std::uint32_t i = first + 2; i < mesh.points.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, i - 1, i});
}

}  // namespace

ShapeMesh ShapeMesh::Of(const Shape& shape, Rect area, float fade, float pixel) {
    const float radius = std::min({shape.radius, area.width / 2, area.height / 2});
    // Steps grow with the root of the radius in pixels: 25 pixels give 1.6 * 5 = 8.
    const int arcSteps = radius > 0 ? Clamp(int(1.6f * std::sqrt(radius / pixel)), 2, 32) : 0;

    ShapeMesh mesh;
    std::uint32_t ringSize = 0;
    const auto ring = [&](float inset, float coverage) {
        const auto first = std::uint32_t(mesh.points.size());
        AddRing(mesh, shape, area, arcSteps, inset, coverage);
        ringSize = std::uint32_t(mesh.points.size()) - first;
        // The first ring has none before it to join. The modulo below closes the ring from its
        // last point to its first.
        for (std::uint32_t i = 0; first > 0 && i < ringSize; ++i) {
            const std::uint32_t a = first + i, b = first + (i + 1) % ringSize;
            mesh.indices.insert(mesh.indices.end(), {a, b, b - ringSize, a, b - ringSize, a - ringSize});
        }
    };
    // The soft strip straddles the true outline, half of the fade on each side.
    if (fade > 0) ring(-fade / 2, 0);
    ring(fade / 2, 1);
    if (shape.stroke > 0) {
        // A stroke thinner than the fade would put this ring outside the previous one; the maximum
        // makes them coincide instead.
        ring(std::max(shape.stroke - fade / 2, fade / 2), 1);
        ring(shape.stroke + fade / 2, 0);
    } else {
        AddFan(mesh, std::uint32_t(mesh.points.size()) - ringSize);
    }
    return mesh;
}

ShapeMesh ShapeMesh::Cut(Vec2 origin, Vec2 inwards) const {
    ShapeMesh part;
    for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        const auto first = std::uint32_t(part.points.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Point &a = points[indices[triangle + corner]], &b = points[indices[triangle + (corner + 1) % 3]];
            const float depthA = glm::dot(a.position - origin, inwards),
                        depthB = glm::dot(b.position - origin, inwards);
            if (depthA >= 0) part.points.push_back(a);
            // The edge crosses the line. Depths 3 and -1 give t = 3 / 4, and as the signs differ
            // the divisor is not 0. A triangle leaves at most four points, in order, for the fan.
            if ((depthA >= 0) != (depthB >= 0)) {
                const float t = depthA / (depthA - depthB);
                part.points.push_back({glm::mix(a.position, b.position, t), glm::mix(a.coverage, b.coverage, t)});
            }
        }
        AddFan(part, first);
    }
    return part;
}

ShapeMesh ShapeMesh::Sector(Vec2 center, float from, float to) const {
    // Keeps what is clockwise of `from` and anticlockwise of `to`: 0 to 90 cuts towards the right
    // and then upwards.
    if (to - from <= 180) return Cut(center, Bearing(from + 90)).Cut(center, Bearing(to - 90));

    // Two straight cuts leave half a turn at most, so a wider sector is two.
    const float middle = (from + to) / 2;
    ShapeMesh sector = Sector(center, from, middle);
    const ShapeMesh rest = Sector(center, middle, to);
    // Shifted by the count of the first half's points, so this must run before the points are
    // appended.
    for (const std::uint32_t index : rest.indices)
        sector.indices.push_back(index + std::uint32_t(sector.points.size()));
    sector.points.insert(sector.points.end(), rest.points.begin(), rest.points.end());
    return sector;
}

}  // namespace kd
