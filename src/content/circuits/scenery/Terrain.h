#pragma once

#include "content/circuits/Circuit.h"
#include "platform/render/MeshData.h"

namespace kd::circuits {

/// The land from the fences to the horizon: a grid of heights, fine near the track and coarse far from it.
class Terrain {
public:
    static constexpr float SeaLevel = -7;

    explicit Terrain(const Circuit& circuit);

    /// Of the mesh's own triangles.
    float Height(Vec2 place) const;
    Vec3 Point(Vec2 place) const { return AtHeight(place, Height(place)); }
    /// How far out to sea a place is: negative on land, and endlessly so where there is no coast.
    float Offshore(Vec2 place) const;
    MeshData BuildMesh() const;

private:
    /// The corners of the triangle under a place, and how much each counts there.
    struct Footing {
        std::array<std::size_t, 3> corners;
        Vec3 weights;
    };

    Footing FootingAt(Vec2 place) const;
    float RoadLevel(Vec2 place) const;
    float NaturalHeight(Vec2 place) const;
    void SinkUnderRoad();
    Color GroundColor(Vec3 point, Vec3 normal) const;

    const Circuit& circuit_;
    const Theme& theme_;
    std::vector<Vec3> road_;
    std::vector<float> columns_;  // x
    std::vector<float> rows_;     // z
    std::vector<float> heights_;
};

/// The level unit vector along a bearing.
inline Vec2 Towards(float bearing) {
    return {std::sin(bearing * DegToRad), std::cos(bearing * DegToRad)};
}

}  // namespace kd::circuits
