/*
 * Adds a lamp to the colour pass as a light on surfaces, a halo, or both.
 */
#include "platform/render/Light.h"

#include "platform/render/DrawQueue.h"

namespace kd {

void Light::Submit(DrawQueue& queue) {
    if (!queue.IsColorPass() || intensity <= 0) return;
    const Vec3 position = Object().Position();
    // With the full glow width as its radius, the box also holds the halo after its shift towards
    // the eye.
    if (!queue.Sees(BoxAround(position, std::max(range, glowSize)))) return;

    if (range > 0) queue.Add(Lamp{position, range, color.Rgb() * intensity});
    if (glowSize > 0) {
        // Towards the eye, or the lamp's own housing would cut the halo in half.
        const Pose& eye = queue.Viewpoint().eye;
        const float radius = glowSize / 2;
        // A halo 2 m wide moves 0.5 m.
        const Vec3 center = position + Normalized(eye.position - position) * (radius / 2);
        queue.BeginQuads({.texture = SoftDot(), .blend = Blend::Additive}, center);
        queue.AddQuad(center, eye.rotation * WorldRight * radius, eye.rotation * WorldUp * radius,
                      color.WithAlpha(intensity));
    }
}

}  // namespace kd
