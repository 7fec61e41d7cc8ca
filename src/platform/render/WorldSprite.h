#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace kd {

/// Something flat and unlit in the scene, centred on its object, in the object's x-y plane, read looking along its z.
class WorldGraphic : public Drawable {
public:
    Color color = colors::White;
    /// Faces the camera, whatever the object's rotation.
    bool billboard = false;
    /// False draws it over whatever is in front.
    bool depthTest = true;
    /// Among graphics at the same place, a higher order is drawn over a lower.
    int order = 0;
    float drawDistance = INFINITY;
    /// Less than this far ahead of the eye it fades, to nothing at two thirds of it, so that it never fills the view.
    float nearFade = 0;

protected:
    /// Adds a rectangle given in metres from the centre, y up. Later ones are drawn over earlier ones.
    void SubmitRect(DrawQueue& queue, const TexturePtr& texture, Blend blend, Rect area, Rect uv, Color tint) const;
    bool IsSeen(const DrawQueue& queue, float radius) const;
};

/// A picture in the scene.
class WorldSprite final : public WorldGraphic {
public:
    /// Null for a plain rectangle.
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    Vec2 size{1};  // metres
    Blend blend = Blend::Alpha;

    void Submit(DrawQueue& queue) override;
};

}  // namespace kd
