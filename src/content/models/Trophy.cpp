/*
 * Makes a cup's trophy from a table of five designs. Trophy turns the cup into a rank from 0 to 4
 * and takes the mesh from a cache keyed by that rank. SculptTrophy builds a plinth with stars and,
 * above it, a cup whose profile is scaled by the design's height and width, so one shape serves
 * the whole table.
 */
#include "content/models/Trophy.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ModelDetail.h"
#include "platform/render/MeshRenderer.h"

namespace kd {
namespace {

constexpr int Sides = 20;
constexpr float PlinthHeight = 0.14f;

struct TrophyDesign {
    Color metal;
    Color band;
    float height;  // of the cup above its plinth
    float width;   // half that of the bowl
    bool lid;
};

const std::array<TrophyDesign, 5> Designs{{{Color::Hex(0xd98a4a), Color::Hex(0x35d07f), 0.52f, 0.15f, false},
                                           {Color::Hex(0xd8dde6), Color::Hex(0x2fc4ff), 0.62f, 0.13f, false},
                                           {Color::Hex(0xffc62e), Color::Hex(0xff4326), 0.58f, 0.19f, false},
                                           {Color::Hex(0xbfe4ff), Color::Hex(0x7a3fd0), 0.58f, 0.16f, true},
                                           {Color::Hex(0xffc62e), Color::Hex(0x1560e0), 0.60f, 0.20f, true}}};

void AddStar(MeshBuilder& mesh, Vec3 center, float radius) {
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, which makes
    // five points.
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i)
        outline.emplace_back(Euler(0, 0, 36 * float(i)) * WorldUp * radius * (i % 2 ? 0.45f : 1));
    const auto placed = mesh.At(center);
    mesh.Extrude(outline, -radius * 0.15f, radius * 0.15f);
}

void Turn(MeshBuilder& mesh, const Path& profile) {
    const Path smooth = SmoothPath(profile, 2);
    mesh.Lathe({smooth.begin(), smooth.end()}, Sides);
}

MeshData SculptTrophy(int rank) {
    const TrophyDesign& design = Designs.at(rank);
    const float h = design.height, w = design.width;
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x1b1c22, 0.3f))
        .RoundedBox({0, PlinthHeight / 2, 0}, {0.32f, PlinthHeight, 0.32f}, 0.015f, 1);
    mesh.Paint(design.metal);
    // One star for rank 0 and five for rank 4, 0.056 apart about the middle, so the outermost
    // centres are at 0.112 on a plinth that reaches 0.16.
    for (int i = 0; i <= rank; ++i)
        AddStar(mesh, {0.056f * (float(i) - float(rank) / 2), PlinthHeight / 2, -0.162f}, 0.028f);

    // Everything below is measured from the top of the plinth, for as long as `raised` lives.
    const auto raised = mesh.At({0, PlinthHeight, 0});
    Turn(mesh, {{0.125f, 0, 0},
                {0.10f, 0.03f, 0},
                {0.035f, 0.12f * h, 0},
                {0.025f, 0.3f * h, 0},
                {0.6f * w, 0.44f * h, 0},
                {0.95f * w, 0.68f * h, 0},
                {w, 0.9f * h, 0},
                {1.12f * w, h, 0}});
    mesh.Ellipsoid({0, 0.22f * h, 0}, {0.05f, 0.025f, 0.05f}, Sides, 4);
    mesh.Mirrored([&] {
        mesh.Tube(SmoothPath({{w * 0.95f, 0.86f * h, 0},
                              {w + 0.08f, 0.96f * h, 0},
                              {w + 0.12f, 0.8f * h, 0},
                              {w + 0.03f, 0.56f * h, 0},
                              {0.5f * w, 0.42f * h, 0}},
                             3),
                  {0.015f}, 6);
    });
    if (design.lid) {
        Turn(mesh, {{1.12f * w, h, 0}, {0.75f * w, h + 0.045f, 0}, {0.2f * w, h + 0.075f, 0}, {0, h + 0.11f, 0}});
        AddStar(mesh, {0, h + 0.145f, 0}, 0.06f);
    } else {
        // Without a lid the bowl is open to view, so a darker surface runs from the rim down to
        // the middle at 0.7 of the height.
        mesh.Paint(design.metal.Scaled(0.6f)).Lathe({{1.12f * w, h}, {0.8f * w, 0.85f * h}, {0, 0.7f * h}}, Sides);
    }
    // Has to be a little wider than the bowl at these heights, or the bowl would hide it.
    mesh.Paint(design.band.WithAlpha(0.4f)).Lathe({{w * 1.0f, 0.72f * h}, {w * 1.025f, 0.82f * h}}, Sides);
    return mesh.Take();
}

}  // namespace

Template Trophy(CategoryClass cup) {
    // Cups below Rookie share the first design and those beyond the table share the last, so the
    // rank is a valid index.
    const int rank = Clamp(int(cup) - int(CategoryClass::Rookie), 0, int(Designs.size()) - 1);
    return [rank](SceneObject& root) {
        root.name = "Trophy";
        const MeshPtr mesh = CachedModel(fmt::format("trophy {}", rank),
                                         [rank] { return Mesh::Lazy([rank] { return SculptTrophy(rank); }); });
        root.Add<MeshRenderer>(mesh,
                               MakeMaterial({.shading = Shading::Glossy, .smoothness = 0.8f, .reflectivity = 0.45f}));
    };
}

}  // namespace kd
