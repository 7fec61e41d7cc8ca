#pragma once

#include "platform/render/gl/ScenePass.h"
#include "platform/render/gl/SunShadows.h"

namespace kd {

struct Picture;

/// The passes of a frame, in order: the textures that the overlay needs, the shadow maps, the screen's cameras,
/// whatever has to be done to their picture as a whole, and the overlay.
class Pipeline {
public:
    DrawStats DrawFrame(glm::ivec2 screenSize, const Overlay& overlay);

private:
    void DrawTargets(const Overlay& overlay);
    void Photograph(const Picture& picture, Framebuffer& target);
    void DrawCameras(const Surface& screen);
    void DrawCamera(const Camera& camera, const Surface& surface, const PostProfile& profile);
    void SmoothEdges(const Framebuffer& scene, const Surface& onto, const PostProfile& grade);
    void Soften(const Framebuffer& scene, const Surface& screen, const PostProfile& profile);
    void DrawOverlay(const Surface& screen, const Overlay& overlay);

    Gpu gpu_;
    ScenePass scenePass_{gpu_};
    SunShadows shadows_;
    Geometry overlayGeometry_;
    std::unique_ptr<Framebuffer> multisampled_;
    std::unique_ptr<Framebuffer> scene_;
    std::unique_ptr<Framebuffer> smoothed_;
    std::array<std::unique_ptr<Framebuffer>, 2> blurred_;
};

}  // namespace kd
