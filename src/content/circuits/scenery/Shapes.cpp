/*
 * Builds walls, roofs, arches and turned solids by adding quads, polygons, lathed profiles and
 * extrusions to the caller's mesh. Taper closes its top with Mat, and TwoSidedPanel is a Panel run
 * through AllRound. Arch and Doorway share one outline, so a doorway fills an arch of the same
 * opening exactly. Where a pose is set, it holds for as long as the local `placed` lives.
 */
#include "content/circuits/scenery/Shapes.h"

namespace kd::circuits {
namespace {

/// From the foot of the left jamb over the crown to the foot of the right one.
std::vector<Vec2> OpeningOutline(Vec2 size) {
    // The crown is a half circle as wide as the opening, so the height must be at least half the
    // width. At 2 by 3 the radius is 1: the jambs end at 2 and the crown peaks at 3.
    constexpr int Segments = 6;
    const float radius = size.x / 2;
    std::vector<Vec2> outline{{-radius, 0}};
    for (int i = 0; i <= Segments; ++i) {
        const float angle = Pi * float(i) / Segments;
        outline.emplace_back(-radius * std::cos(angle), size.y - radius + radius * std::sin(angle));
    }
    outline.emplace_back(radius, 0);
    return outline;
}

}  // namespace

void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size, Vec2 tiles) {
    const Vec3 right = WorldRight * size.x / 2.0f, up = WorldUp * size.y / 2.0f;
    mesh.Quad(centre - right + up, centre + right + up, centre + right - up, centre - right - up, tiles);
}

void TwoSidedPanel(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    AllRound(mesh, centre, 2, [&] { Panel(mesh, Vec3(0), size); });
}

void Mat(MeshBuilder& mesh, Vec3 centre, Vec2 size, Vec2 tiles) {
    const Vec3 right = WorldRight * size.x / 2.0f, ahead = WorldForward * size.y / 2.0f;
    mesh.Quad(centre - right + ahead, centre + right + ahead, centre + right - ahead, centre - right - ahead, tiles);
}

void Taper(MeshBuilder& mesh, Vec3 foot, Vec3 size, Vec2 top) {
    static const std::array<Vec2, 4> Corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    const auto low = [&](int i) { return foot + Vec3(Corners[i % 4].x * size.x, 0, Corners[i % 4].y * size.z); };
    const auto high = [&](int i) { return foot + Vec3(Corners[i % 4].x * top.x, size.y, Corners[i % 4].y * top.y); };
    for (int i = 0; i < 4; ++i) mesh.Quad(high(i), high(i + 1), low(i + 1), low(i));
    // A ridge or a point has no area, so it gets no lid.
    if (top.x > 0 && top.y > 0) Mat(mesh, foot + WorldUp * size.y, top);
}

void Turned(MeshBuilder& mesh, Vec3 foot, const std::vector<Vec2>& profile, int sides, MeshBuilder::Shading shading) {
    const auto placed = mesh.At(foot);
    mesh.Lathe(profile, sides, shading);
}

void Arch(MeshBuilder& mesh, Vec3 foot, Vec3 size, Vec2 opening) {
    std::vector<Vec2> outline = OpeningOutline(opening);
    // Carries on around the wall's outer edge, from its right foot over the top to its left, so
    // the opening is a notch in a single outline and no hole has to be cut. It must be narrower
    // and lower than the wall.
    outline.insert(outline.end(), {{size.x / 2, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}, {-size.x / 2, 0}});
    const auto placed = mesh.At(foot);
    mesh.Extrude(outline, -size.z / 2, size.z / 2);
}

void Doorway(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    Path outline;
    for (const Vec2 point : OpeningOutline(size)) outline.push_back(foot + Vec3(point, 0));
    mesh.Polygon(outline);
}

void AllRound(MeshBuilder& mesh, Vec3 centre, int count, const std::function<void()>& build) {
    // A count of 4 turns by 0, 90, 180 and 270 degrees; 0 builds nothing. `build` must work about
    // its own origin, since the pose already holds the centre.
    for (int i = 0; i < count; ++i) {
        const auto placed = mesh.At(centre, Euler(0, 360 * float(i) / float(count), 0));
        build();
    }
}

}  // namespace kd::circuits
