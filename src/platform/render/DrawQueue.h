#pragma once

#include <deque>
#include <span>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Layers.h"

namespace kd {

class Drawable;

enum class Pass { Color, MovingShadows, SceneryShadows };

/// Where the scene is seen from.
struct View {
    Pass pass = Pass::Color;
    Pose eye;
    Mat4 worldToClip{1};
    float farClip = INFINITY;
    LayerMask layers = LayerMask::All();
    /// Draw distances and detail levels hold at this share of their length.
    float distanceScale = 1;
};

/// One draw call.
struct DrawItem {
    /// Null for a run of the queue's quads.
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 pose{1};
    std::span<const Mat4> bones;
    Bounds box;  // in the world
    bool takesLamps = false;

    float distance = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

struct Lamp {
    Vec3 position;
    float range;
    Vec3 light;
};

/// What one view can see, gathered from the drawables and sorted for drawing.
class DrawQueue {
public:
    /// Solid things by look, and near to far within each, so that hidden pixels are skipped; then translucent ones
    /// from far to near.
    DrawQueue(const View& view, std::span<Drawable* const> drawables);

    const View& Viewpoint() const { return view_; }
    bool IsColorPass() const { return view_.pass == Pass::Color; }
    /// The distance by which details are chosen: from the eye, and longer at a lower quality level.
    float DetailDistance(Vec3 point) const { return glm::distance(point, view_.eye.position) / view_.distanceScale; }
    bool Sees(const Bounds& box, bool beyondFarClip = false) const;

    void Add(DrawItem item);
    void Add(Lamp lamp) { lamps_.push_back(lamp); }

    /// Begins a run of unlit quads that is sorted as one thing at `center`.
    void BeginQuads(Material look, Vec3 center);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// The texture's top is towards `halfUp`.
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color, Rect uv = {0, 0, 1, 1});
    /// A quad along a line, turned to the eye.
    void AddStreak(Vec3 from, Vec3 to, float width, Color32 color);

    std::span<const DrawItem> Solid() const { return solid_; }
    std::span<const DrawItem> Translucent() const { return translucent_; }
    /// Nearest first.
    std::span<const Lamp> Lamps() const { return lamps_; }
    const MeshData& Quads() const { return quads_; }

private:
    void Sort();

    View view_;
    std::array<Vec4, 5> planes_;
    std::vector<DrawItem> solid_;
    std::vector<DrawItem> translucent_;
    std::vector<Lamp> lamps_;
    MeshData quads_;
    std::deque<Material> quadLooks_;
};

Bounds BoxAround(Vec3 center, float radius);
/// The box round a box that has been moved.
Bounds Transformed(const Bounds& box, const Mat4& pose);
/// 0 from inside.
float DistanceTo(const Bounds& box, Vec3 point);
/// White, fading from the middle to the rim.
const TexturePtr& SoftDot();

}  // namespace kd
