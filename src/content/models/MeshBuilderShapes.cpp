/*
 * Builds the ready-made solids from the builder's basic operations. Cylinders and cones are tubes
 * of two points, and tubes and extrusions end in Loft, which caps them and settles which way they
 * face. Lathe and RoundedBox go straight to Grid, so there the order of the points decides the
 * facing. Shapes with a direction are built along z and turned by Facing, which needs a vector
 * that is not zero.
 */
#include "content/models/MeshBuilder.h"

namespace kd {
namespace {

/// A circle about the rotation's z axis, wound so that it faces along it.
Path Circle(Vec3 center, Quat rotation, float radius, int sides) {
    Path ring;
    // The first point is not repeated at the end; Grid closes the ring itself.
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * float(i) / float(sides);
        ring.push_back(center + rotation * Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    return ring;
}

Quat Facing(Vec3 direction) {
    const Vec3 forward = glm::normalize(direction);
    // A nearly vertical direction is parallel to WorldUp and would leave the roll undefined, so
    // another axis serves as up.
    return LookRotation(forward, std::abs(forward.y) > 0.999f ? WorldForward : WorldUp);
}

}  // namespace

void MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides) {
    const auto placed = At(center, Facing(normal));
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (const Vec3& point : Circle(Vec3(0), NoRotation, 1, sides)) {
        // Seen from the front, +x is on the left, so u and v fall as x and y rise: the point (1,
        // 0) gets (0, 0.5).
        AddVertex(point * radius, WorldForward, 0.5f - 0.5f * Vec2(point));
    }
    // A fan is enough, since a circle is convex: five sides make three triangles.
    for (int i = 1; i + 1 < sides; ++i) AddTriangle(first, first + i, first + i + 1);
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    const std::array<std::pair<Vec3, Vec3>, 6> faces{{{WorldForward, WorldUp},
                                                      {-WorldForward, WorldUp},
                                                      {WorldRight, WorldUp},
                                                      {-WorldRight, WorldUp},
                                                      {WorldUp, WorldForward},
                                                      {-WorldUp, WorldForward}}};
    for (const auto& [normal, top] : faces) {
        // Multiplying by the size picks the half extent of each axis: for a size of (2, 4, 6), the
        // forward face lies 3 out, with 2 up and 1 to the side.
        const Vec3 middle = center + normal * size * 0.5f;
        const Vec3 up = top * size * 0.5f;
        const Vec3 right = glm::cross(normal, top) * size * 0.5f;
        Quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
    }
}

void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    // Keeps the core larger than zero: a cube of 0.1 with a radius of 0.2 gets 0.0499.
    radius = std::min(radius, 0.499f * std::min({size.x, size.y, size.z}));
    const Vec3 core = size * 0.5f - radius;
    const auto corner = [steps](int quarter, int step) {
        // `steps` must be at least 1. With two, quarter 1 and step 1 give 135 degrees.
        return Pi / 2 * (float(quarter) + float(step) / float(steps));
    };

    // The eight parts of a sphere, moved apart to the corners of the core.
    std::vector<Path> rings;
    Path normals;
    // Two steps give six rows of twelve points. Rows 2 and 3 both lie at 90 degrees, and the
    // stretch between them is the straight wall.
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const int half = row / (steps + 1);
        const float polar = corner(half, row % (steps + 1));
        const float girth = std::max(std::sin(polar), 0.0f);  // exactly 0 at the far pole too
        Path& ring = rings.emplace_back();
        for (int i = 0; i < 4 * (steps + 1); ++i) {
            const int quarter = i / (steps + 1);
            const float angle = corner(quarter, i % (steps + 1));
            const Vec3 normal(girth * std::cos(angle), girth * std::sin(angle), -std::cos(polar));
            const Vec3 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1, half == 0 ? -1 : 1);
            ring.push_back(center + side * core + normal * radius);
            normals.push_back(normal);
        }
        // Grid repeats the first vertex of each closed row, so its normal is repeated as well to
        // keep the two lists in step.
        normals.push_back(normals[normals.size() - ring.size()]);
    }
    const Mark start = Here();
    Grid(rings, true, Shading::Smooth);
    auto normal = normals.begin();
    // Grid's averaged normals would shade the flat sides as if they bulged. This relies on Grid
    // adding its vertices row by row.
    Edit(start, [&](Vertex& vertex) { vertex.normal = glm::normalize(state_.normalTransform * *normal++); });

    // The rings leave the core's rectangle open at both ends. Flipping x with `end` keeps each
    // quad facing outward.
    for (const float end : {1.0f, -1.0f}) {
        const auto at = [&](float x, float y) { return center + Vec3(x * end * core.x, y * core.y, end * size.z / 2); };
        Quad(at(1, 1), at(-1, 1), at(-1, -1), at(1, -1));
    }
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    // Coinciding points have no direction for Facing to normalize.
    if (from == to) return;
    const auto placed = At((from + to) * 0.5f, Facing(to - from));
    Box(Vec3(0), Vec3(section, glm::distance(from, to)));
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    Cone(from, to, radius, radius, sides);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    if (from != to) Tube({from, to}, {fromRadius, toRadius}, sides);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float polar = Pi * float(i) / float(rings);
        // The sine of a rounded Pi is not quite zero; an exact 0 lets the triangles at the pole
        // collapse and be dropped.
        profile.emplace_back(i == rings ? 0 : std::sin(polar), -std::cos(polar));
    }
    // The radii act as a scale on a unit sphere, so none may be zero.
    const auto placed = At(center, NoRotation, radii);
    const Mark start = Here();
    Lathe(profile, sides);
    // The pole's vertices see only a sector each, which would leave a dimple.
    for (int i = 0; i <= sides; ++i) {
        // Each end row holds sides + 1 vertices, and the profile runs upward, so the lower pole
        // comes first.
        mesh_.vertices[start.vertex + i].normal = glm::normalize(state_.normalTransform * -WorldUp);
        mesh_.vertices[mesh_.vertices.size() - 1 - i].normal = glm::normalize(state_.normalTransform * WorldUp);
    }
}

void MeshBuilder::Tube(const Path& path, const std::vector<float>& radii, int sides) {
    if (path.size() < 2) return;
    std::vector<Path> rings;
    Quat frame = Facing(path[1] - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Turning the last frame as little as possible keeps the tube from twisting.
        const Vec3 tangent = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                             Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        // The tangent sums the directions on both sides of a point, so at a right-angled bend the
        // ring tilts by 45 degrees. A straight tube of two points keeps its first frame.
        if (i > 0 && path.size() > 2) frame = FromToRotation(frame * WorldForward, tangent) * frame;
        // One radius serves every point; with several, `at` throws if there are fewer than points.
        rings.push_back(Circle(path[i], frame, radii.at(radii.size() == 1 ? 0 : i), sides));
    }
    Loft(rings);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Shading shading) {
    if (profile.size() < 2) return;
    std::vector<Path> rings;
    // A radius of zero shrinks a ring to a point. The ends of the profile stay open, as no caps
    // are added.
    for (const Vec2& point : profile) rings.push_back(Circle({0, point.y, 0}, Facing(WorldUp), point.x, sides));
    Grid(rings, true, shading);
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Shading shading) {
    std::vector<Path> rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(point, fromZ);
        rings[1].emplace_back(point, toZ);
    }
    // Loft turns the result outward, so `fromZ` may also be the larger of the two.
    Loft(rings, shading);
}

}  // namespace kd
