#pragma once

#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Environment.h"
#include "platform/render/PostProcess.h"
#include "platform/render/gl/Gpu.h"

namespace kd {

class SunShadows;

/// One view of the scene, and how it is to look.
struct Shot {
    Surface surface;
    /// Textures keep their top row first, so what is drawn into one is drawn upside down.
    bool upsideDown = false;
    Pose eye;
    Lens lens;
    LayerMask layers = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = colors::Black;
    Environment environment;
    PostProfile profile;
    QualityLevel level{.distanceScale = 1};
    const SunShadows* shadows = nullptr;

    View ToView() const;
};

/// Draws what a shot sees: solid things, the sky behind them, then translucent things.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu) : gpu_(gpu) {}

    void Draw(const Shot& shot, const DrawQueue& queue);

private:
    void DrawItems(const Shot& shot, const DrawQueue& queue, std::span<const DrawItem> items);
    void DrawSky(const Shot& shot);

    Gpu& gpu_;
    GlBuffer constants_;
    Geometry quads_;
};

// Steps of a draw call that the shadow maps take too.
void BindTexture(Gpu& gpu, const Program& program, const Material& material);
void CullBackFaces(const DrawItem& item, bool cull, bool upsideDown);
void DrawMesh(Gpu& gpu, const Program& program, const DrawItem& item, const Mat4& pose);

}  // namespace kd
