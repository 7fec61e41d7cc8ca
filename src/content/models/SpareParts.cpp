/*
 * Sculpts four spare parts out of simple solids, in three grades that differ in trim colour and in
 * how much there is of them, such as cylinders, gears, spokes or pistons. SparePartModel picks the
 * sculptor by the part's number, runs it on a fresh MeshBuilder and hangs the result on the object
 * with one glossy material. The sculptors share helpers that work round the z axis, with the front
 * at the lower z. The grade also indexes Trims, so it has to be 0, 1 or 2.
 */
#include "content/models/SpareParts.h"

#include "content/models/BikeSculptor.h"
#include "platform/render/MeshRenderer.h"

namespace kd {
namespace {

using namespace finish;

constexpr int Sides = 40;
/// By grade.
constexpr std::array<Color, 3> Trims{Color::Hex(0xe0301e), Color::Hex(0x1f8cf0), Color::Hex(0xffc62e)};

// Zero degrees points straight up, along y.
Vec3 OnCircle(float degrees, float radius, float z = 0) {
    return Euler(0, 0, degrees) * Vec3(0, radius, z);
}

/// Turns a profile of (radius, z) about the z axis.
void Turn(MeshBuilder& mesh, const std::vector<Vec2>& profile, MeshBuilder::Shading shading) {
    // Lathe turns about y, so this tilt lays its axis along z. It lasts as long as `laid` is in
    // scope.
    const auto laid = mesh.At(Vec3(0), Euler(90, 0, 0));
    mesh.Lathe(profile, Sides, shading);
}

void Ring(MeshBuilder& mesh, float inner, float outer, float front, float back) {
    Turn(mesh, {{inner, front}, {outer, front}, {outer, back}, {inner, back}, {inner, front}},
         MeshBuilder::Shading::Flat);
}

/// Bolt heads or holes in a circle, on a face that lies at `z`.
void Studs(MeshBuilder& mesh, int count, float circle, float radius, float z, float turn = 0) {
    for (int i = 0; i < count; ++i) {
        const Vec3 foot = OnCircle(turn + 360.0f * float(i) / float(count), circle, z);
        mesh.Cylinder(foot, foot - Vec3(0, 0, 0.012f), radius, 10);
    }
}

void Spokes(MeshBuilder& mesh, int count, float inner, float outer, float sweep, float radius) {
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * float(i) / float(count);
        // Two rods fan out from each foot, so a count of 3 makes 6 rods.
        for (const float side : {-sweep, sweep})
            mesh.Cylinder(OnCircle(angle, inner), OnCircle(angle + side, outer), radius);
    }
}

void Gear(MeshBuilder& mesh, Vec3 center, float radius, Color trim) {
    constexpr float TeethPerMetre = 32, ToothHeight = 0.1f, Half = 0.09f;
    // Four corners a tooth, two at the full radius and two a tooth's height lower. Rounding the
    // teeth down to a whole number closes the outline without a broken tooth: a radius of 0.7
    // gives 22 teeth and 88 corners.
    const int corners = 4 * int(radius * TeethPerMetre);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        outline.emplace_back(OnCircle(360.0f * float(i) / float(corners), radius - (i % 4 < 2 ? 0 : ToothHeight)));
    }
    const auto placed = mesh.At(center);
    mesh.Paint(Alloy).Extrude(outline, -Half, Half);
    Ring(mesh.Paint(trim), radius * 0.2f, radius * 0.68f, -Half - 0.03f, 0);
    Studs(mesh.Paint(Shade), 6, radius * 0.47f, radius * 0.11f, -Half - 0.03f);
    mesh.Paint(Steel).Cylinder({0, 0, -0.3f}, {0, 0, 0.4f}, radius * 0.2f, 16);
}

void SculptEngine(MeshBuilder& mesh, int grade) {
    mesh.Paint(Alloy).RoundedBox({0, -0.45f, 0.1f}, {1.35f, 0.62f, 0.95f}, 0.16f, 3);
    mesh.Paint(Trims[grade]).Cone({0.6f, -0.45f, 0.1f}, {0.78f, -0.45f, 0.1f}, 0.29f, 0.24f, Sides);
    mesh.Paint(Steel).Cylinder({0.7f, -0.45f, 0.1f}, {0.81f, -0.45f, 0.1f}, 0.09f, 6);
    mesh.Paint(Shade).Box({0, 0.15f, 0.05f}, {1.1f, 0.7f, 0.5f});
    for (int fin = 0; fin < 7; ++fin) {
        mesh.Paint(Steel).RoundedBox({0, -0.08f + 0.09f * float(fin), 0.05f}, {1.28f, 0.04f, 0.68f}, 0.018f, 1);
    }
    mesh.Paint(Trims[grade]).RoundedBox({0, 0.63f, 0.05f}, {1.28f, 0.26f, 0.66f}, 0.1f, 3);

    const int cylinders = 2 + grade;
    for (int i = 0; i < cylinders; ++i) {
        // Spreads the cylinders evenly about the middle: two of them stand at -0.29 and 0.29.
        const float x = 1.16f * ((float(i) + 0.5f) / float(cylinders) - 0.5f);
        mesh.Paint(Steel).Cone({x, 0.72f, 0.1f}, {x, 0.92f, 0.14f}, 0.07f, 0.11f, 16);
        const Path header{{x, 0.36f, -0.25f},
                          {x, 0.28f, -0.52f},
                          {x * 0.8f, -0.35f, -0.62f},
                          {x * 0.5f, -0.8f, -0.45f},
                          {x * 0.4f, -0.84f, 0}};
        mesh.Paint(Titanium).Tube(SmoothPath(header, 5), {0.08f}, 12);
    }
}

void SculptGearbox(MeshBuilder& mesh, int grade) {
    // The teeth interlock because the centres are closer than the radii add up to: the first two
    // gears are about 1.08 apart against 1.17, an overlap just under the tooth height. A changed
    // centre or radius has to keep that.
    Gear(mesh, {-0.35f, -0.25f, 0}, 0.7f, Trims[grade]);
    Gear(mesh, {0.5f, 0.42f, 0}, 0.47f, Trims[grade]);
    if (grade >= 1) Gear(mesh, {0.62f, -0.55f, 0}, 0.38f, Trims[grade]);
    if (grade >= 2) Gear(mesh, {-0.42f, 0.68f, 0}, 0.32f, Trims[grade]);
}

void SculptTyre(MeshBuilder& mesh, int grade) {
    const float half = 0.2f + 0.04f * float(grade);
    const Path carcass = SmoothPath(
        {{0.68f, -half * 0.85f, 0}, {0.83f, -half, 0}, {0.98f, 0, 0}, {0.83f, half, 0}, {0.68f, half * 0.85f, 0}}, 4);
    Turn(mesh.Paint(Color::Hex(0x383a41, 0.3f)), {carcass.begin(), carcass.end()}, MeshBuilder::Shading::Smooth);
    Ring(mesh.Paint(colors::White), 0.76f, 0.78f, -half - 0.005f, 0);
    Ring(mesh.Paint(Trims[grade]), 0.62f, 0.69f, -half * 0.9f, half * 0.9f);
    Spokes(mesh, 3 + 2 * grade, 0.08f, 0.64f, 8, 0.032f);
    mesh.Paint(Steel).Cylinder({0, 0, -half}, {0, 0, half}, 0.14f, 20);
    Studs(mesh.Paint(Shade), 1, 0, 0.06f, -half);
}

void SculptBrake(MeshBuilder& mesh, int grade) {
    constexpr float Face = -0.03f;
    Ring(mesh.Paint(Steel), 0.58f, 0.9f, Face, -Face);
    for (int row = 0; row < 3; ++row) {
        // Each row starts 5 degrees further round than the one before, so the holes do not line up
        // along a radius.
        Studs(mesh.Paint(Shade), 12 + 4 * grade, 0.66f + 0.08f * float(row), 0.022f, Face, 5 * float(row));
    }
    Spokes(mesh.Paint(Trims[grade]), 6, 0.22f, 0.6f, 14, 0.04f);
    Ring(mesh, 0.12f, 0.28f, -0.06f, 0.06f);
    Studs(mesh.Paint(Steel), 6, 0.2f, 0.035f, -0.06f);

    // From here to the end the frame is turned, so the caliper is laid out at the top and comes
    // out 50 degrees round the disc.
    const auto turned = mesh.At(Vec3(0), Euler(0, 0, -50));
    const int pistons = 2 + grade;
    mesh.Paint(Trims[grade]).RoundedBox({0, 0.8f, 0}, {0.22f * float(pistons + 1), 0.36f, 0.32f}, 0.1f, 3);
    for (int i = 0; i < pistons; ++i) {
        const float x = 0.21f * (float(i) - float(pistons - 1) / 2);
        mesh.Paint(Carbon).Cylinder({x, 0.8f, 0}, {x, 0.8f, -0.19f}, 0.08f, 16);
    }
}

}  // namespace

Template SparePartModel(SparePart part, int grade) {
    return [part, grade](SceneObject& root) {
        // By SparePart.
        constexpr std::array Sculptors{SculptEngine, SculptGearbox, SculptTyre, SculptBrake};
        MeshBuilder mesh;
        Sculptors.at(int(part))(mesh, grade);
        // The lambda owns the finished mesh data and returns a copy, so it can be called more than
        // once.
        root.Add<MeshRenderer>(Mesh::Lazy([data = mesh.Take()] { return data; }),
                               MakeMaterial({.shading = Shading::Glossy, .smoothness = 0.7f, .reflectivity = 0.25f}));
    };
}

}  // namespace kd
