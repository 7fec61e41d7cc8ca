#pragma once

#include "platform/render/MeshRenderer.h"

namespace kd {

/// One piece of scenery.
struct StaticPiece {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 pose{1};  // in the world
    /// Multiplies the vertex colours.
    Color tint = colors::White;
    std::vector<DetailLevel> details;  // nearest first
    float drawDistance = INFINITY;
    bool castShadows = true;
};

/// Scenery that never moves. When first drawn, its pieces are merged by material into the cells of a grid, which are
/// culled and given their detail level one by one. A piece larger than a cell, such as a whole road, is cut up.
/// Pieces merge only if their distances are the same too, so keep to a few. The merged triangles are kept on the
/// graphics device only.
class StaticBatch final : public Drawable {
public:
    float cellSize = 96;  // metres
    /// Drawn however near the camera's far clip is.
    bool horizon = false;

    void Add(StaticPiece piece);
    void Submit(DrawQueue& queue) override;

private:
    struct Chunk {
        MeshPtr mesh;
        MaterialPtr material;
        Vec2 cellCenter{0};  // x and z
        float minDistance = 0;
        float drawDistance = 0;
        bool castShadows = false;
    };
    class Merger;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<StaticPiece> pending_;
    std::vector<Chunk> chunks_;
};

}  // namespace kd
