#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace kd {

enum class Backdrop {
    Sky,
    Color,
    /// What the cameras before it drew.
    Keep
};

struct Lens {
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    /// What lies wholly beyond it is not drawn, unless it is part of the horizon.
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view, metres
    /// Moves the centre of the view, in halves of the screen: (0.3, 0) frames the subject right of the middle.
    Vec2 shift{0};

    /// From the camera's own space, z forward, to clip space.
    Mat4 Projection(float aspect) const;
};

/// Draws the scene, looking along its object's forward axis, to the screen or into a texture.
class Camera final : public Component, public Lens {
public:
    LayerMask layers = LayerMask::All();
    /// Cameras draw in rising order, and those of the same order as they were enabled.
    int order = 0;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = colors::Black;
    /// From Texture::Target. Such a camera draws without shadows, fog or post-processing, and only in frames in
    /// which the overlay shows its texture.
    TexturePtr target;

    /// The camera whose picture fills the screen, or null.
    static Camera* Main();

    /// Pixels from the top left of the screen or target, and in z the metres ahead of the camera (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const;
    glm::ivec2 PixelSize() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kd
