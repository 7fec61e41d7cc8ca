#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace kd {

/// A simpler mesh that takes over from a distance on.
struct DetailLevel {
    float from = 0;  // metres
    MeshPtr mesh;
};

/// Draws a mesh at its object's pose. Distances are those of the highest quality level; lower levels shorten them.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr material;
    std::vector<DetailLevel> details;  // nearest first
    /// It is drawn between these distances from the camera. One renderer can so take over from several.
    float minDistance = 0;
    float drawDistance = INFINITY;
    /// Where distances are measured to, for renderers that must switch together; by default its own object.
    Ref<SceneObject> distanceAnchor;
    bool castShadows = true;
    /// Part of the horizon: seen beyond the camera's far clip, up to 30 km.
    bool horizon = false;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)), material(std::move(look)) {}

    void Submit(DrawQueue& queue) override;

protected:
    /// Null when it is out of range.
    const Mesh* MeshFor(const DrawQueue& queue) const;
};

/// Draws a mesh whose vertices follow bones, by MeshData::skin.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr int MaxBones = 32;

    using MeshRenderer::MeshRenderer;

    /// Fills in, for each bone, the matrix from the mesh as it was modelled to the world. Called only when the mesh may
    /// be seen, which is judged by the `distanceAnchor`: that should stay near the figure's middle.
    std::function<void(std::vector<Mat4>&)> poseBones;

    void Submit(DrawQueue& queue) override;

private:
    std::vector<Mat4> palette_;
};

}  // namespace kd
