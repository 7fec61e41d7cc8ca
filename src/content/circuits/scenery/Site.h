#pragma once

#include <map>

#include "content/circuits/scenery/Shapes.h"
#include "content/circuits/scenery/Terrain.h"
#include "platform/core/Random.h"

namespace kd::circuits {

/// What a part of the scenery is made of. Each is one material.
enum class Surface {
    Asphalt,
    Grass,
    Gravel,
    Land,
    Slopes,
    Water,
    Rubber,
    Plain,
    // These four are textured by where they are, so their shapes need no texture coordinates.
    Masonry,
    Rock,
    Windows,
    Glass,
    Signs,
    Title,
    Crowd,
    Foliage,
    Wire,
    Lamps,
    Halo
};

/// One mesh for each surface of a thing.
using Model = std::map<Surface, MeshBuilder>;

/// From how far a thing is drawn, and from which quality level on.
struct Visibility {
    float distance = INFINITY;
    int quality = 0;

    auto operator<=>(const Visibility&) const = default;
};

namespace seen {
/// The land and its landmarks, whatever the camera's far clip.
inline constexpr Visibility Always;
inline constexpr Visibility Far{1000};
inline constexpr Visibility Middle{560};
inline constexpr Visibility Near{320};
inline constexpr Visibility Close{110};
// Left out on the lowest quality.
inline constexpr Visibility Detail{320, 1};
inline constexpr Visibility Fine{110, 1};
}  // namespace seen

/// A circuit's scenery while it is being built: the land, what stands on it, and which plots are taken.
class Site {
public:
    using Meshes = std::map<std::pair<Visibility, Surface>, MeshBuilder>;

    explicit Site(const Circuit& source);

    const Circuit& circuit;
    const CentreLine& line;
    const Theme& theme;
    const Terrain terrain;
    /// The unit vector towards the sun.
    const Vec3 sunward;
    Random random;

    void Place(const Model& model, Visibility visibility, const Mat4& pose = Mat4(1));
    /// The pose of something that stands `setback` behind a fence, level with the road, with its front to it.
    Mat4 Trackside(float distance, float side, float setback) const;

    /// Whether a round plot is on dry land, behind the fences and not yet claimed. What stands on it may spread
    /// `reach` from its centre above the ground, and that too must stay behind the fences.
    bool IsFree(Vec2 centre, float radius, float reach = 0) const;
    /// Whether a round plot overlaps one that is claimed, wherever it is.
    bool IsClaimed(Vec2 centre, float radius) const;
    void Claim(Vec2 centre, float radius) { claims_.push_back({centre, radius}); }
    void Claim(const Mat4& pose, Vec3 centre, float radius) { Claim(OnMap(pose * Vec4(centre, 1)), radius); }

    Meshes TakeMeshes() { return std::move(meshes_); }

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    std::vector<Plot> claims_;
    Meshes meshes_;
};

// The trades, in the order in which they work: each builds on the plots that those before it have left.
void BuildRoad(Site& site);
void BuildBarriers(Site& site);
void BuildVenue(Site& site);
void BuildTrackside(Site& site);
void BuildHorizon(Site& site);
void BuildLandmarks(Site& site);
void BuildFields(Site& site);
void BuildSettlements(Site& site);
void BuildPlants(Site& site);

/// Runs them all.
Site::Meshes BuildScenery(const Circuit& circuit);

/// A marshals' hut with `poster` on its ends, its front towards -z.
Model MarshalPost(const Theme& theme, Rect poster);

}  // namespace kd::circuits
