#include "content/circuits/scenery/Site.h"

namespace kd::circuits {
namespace {

constexpr float FenceMargin = 2;
constexpr float ShoreMargin = 25;

/// The metres of wall that one repeat of a projected texture covers; 0 for a surface with its own coordinates.
float ProjectionSpan(Surface surface) {
    switch (surface) {
        case Surface::Masonry: return 7;
        case Surface::Rock: return 90;
        case Surface::Windows: return 3.2f;
        case Surface::Glass: return 64;
        default: return 0;
    }
}

/// Wraps a texture around a model: along and up its walls, and across its tops.
void Project(MeshData& mesh, Surface surface, float span) {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position / span;
        const Vec3 along = Normalized(glm::cross(vertex.normal, WorldUp));
        if (surface == Surface::Rock) {
            vertex.uv = {p.x + p.z, -p.y};
        } else if (along != Vec3(0)) {
            vertex.uv = {glm::dot(p, along), -p.y};
            // Tipped towards the sky, a pale wall stays pale in the shade.
            vertex.normal = Normalized(vertex.normal + WorldUp * (surface == Surface::Windows ? 1.1f : 0.3f));
        } else {
            vertex.uv = surface == Surface::Masonry ? OnMap(p) : Vec2(0.005f);
        }
    }
}

}  // namespace

Site::Site(const Circuit& source)
    : circuit(source),
      line(source.line),
      theme(source.plan.theme),
      terrain(source),
      sunward(-Normalized(source.plan.Light().SunDirection)),
      random(std::uint64_t(source.line.Length())) {}

void Site::Place(const Model& model, Visibility visibility, const Mat4& pose) {
    for (const auto& [surface, part] : model) {
        MeshBuilder& mesh = meshes_[{visibility, surface}];
        const auto placed = mesh.At(pose);
        const MeshBuilder::Mark start = mesh.Here();
        if (const float span = ProjectionSpan(surface); span > 0) {
            MeshData projected = part.Data();
            Project(projected, surface, span);
            mesh.Append(projected);
        } else {
            mesh.Append(part.Data());
        }
        if (surface != Surface::Glass) continue;
        // Glass is unlit, so that its windows shine at dusk; its sunny side is painted on.
        mesh.Edit(start, [&](Vertex& vertex) {
            vertex.color = vertex.color.ToColor().Scaled(0.85f + 0.2f * glm::dot(vertex.normal, sunward));
        });
    }
}

Mat4 Site::Trackside(float distance, float side, float setback) const {
    return PoseMatrix(line.Point(distance, side * (circuit.FenceOffset() + setback)),
                      Euler(0, line.Heading(distance) + side * 90, 0));
}

bool Site::IsFree(Vec2 centre, float radius, float reach) const {
    return std::abs(line.Nearest(centre).offset) > circuit.FenceOffset() + FenceMargin + std::max(radius, reach) &&
           terrain.Offshore(centre) < -ShoreMargin - radius && !IsClaimed(centre, radius);
}

bool Site::IsClaimed(Vec2 centre, float radius) const {
    const auto overlaps = [&](const Plot& plot) { return glm::distance(plot.centre, centre) < plot.radius + radius; };
    return std::ranges::any_of(claims_, overlaps);
}

Site::Meshes BuildScenery(const Circuit& circuit) {
    Site site(circuit);
    for (const auto trade : {BuildRoad, BuildBarriers, BuildVenue, BuildTrackside, BuildHorizon, BuildLandmarks,
                             BuildFields, BuildSettlements, BuildPlants}) {
        trade(site);
    }
    return site.TakeMeshes();
}

}  // namespace kd::circuits
