#pragma once

#include "platform/render/DrawQueue.h"
#include "platform/render/Environment.h"
#include "platform/render/gl/Gpu.h"

namespace kd {

/// What the sun cannot reach within a square of the ground.
///
/// A point is slid along the sun's rays down to height 0; where it lands gives its texel, and its height its depth.
/// So texels are square on the ground however low the sun stands, level ground never shades itself, and a square that
/// moves by whole texels keeps every edge still.
struct ShadowMap {
    std::unique_ptr<Framebuffer> depth;
    Mat4 worldToClip{1};
    Vec3 focus{0};
    float texelSize = 0;  // metres
    float heightRange = 0;
    bool inUse = false;

    /// Whether any of the box can lie in its shadows.
    bool Covers(const Bounds& box) const;
};

/// Two shadow maps: a small sharp one of the mesh renderers near the eye, drawn in every frame, and a wide one of the
/// batched scenery, drawn again only when the eye has gone far.
class SunShadows {
public:
    /// Scenery shadows have faded out at this distance from the eye, in metres.
    static constexpr float SceneryReach = 220;

    void Update(Gpu& gpu, const View& view, const Sun& light, const GraphicsQuality& quality);

    const ShadowMap& Moving() const { return moving_; }
    const ShadowMap& Scenery() const { return scenery_; }
    bool AreSoft() const { return soft_; }

private:
    ShadowMap moving_;
    ShadowMap scenery_;
    bool soft_ = false;
    Vec3 scenerySun_{0};
    int sceneryVersion_ = -1;
};

}  // namespace kd
