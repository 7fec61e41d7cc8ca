/*
 * Culls flat graphics and turns their rectangles into quads in the world. A subclass asks IsSeen
 * with a radius that covers its content, then passes rectangles in metres to SubmitRect, which
 * applies the near fade, the object's scale and the billboard turn.
 */
#include "platform/render/WorldSprite.h"

#include "platform/render/DrawQueue.h"

namespace kd {

bool WorldGraphic::IsSeen(const DrawQueue& queue, float radius) const {
    if (!queue.IsColorPass() || color.a <= 0) return false;
    const Mat4& pose = Object().WorldMatrix();
    // The pose's fourth column is the object's world position.
    return queue.DetailDistance(Vec3(pose[3])) < drawDistance &&
           queue.Sees(Transformed(BoxAround(Vec3(0), radius), pose));
}

void WorldGraphic::SubmitRect(DrawQueue& queue, const TexturePtr& texture, Blend blend, Rect area, Rect uv,
                              Color tint) const {
    const Vec3 position = Object().Position();
    if (nearFade > 0) {
        const Pose& eye = queue.Viewpoint().eye;
        // Depth along the view direction, not straight distance, so it is negative behind the eye.
        const float depth = glm::dot(position - eye.position, eye.rotation * WorldForward);
        // With nearFade 3 the alpha is zero up to 2 metres and full from 3.
        tint.a *= glm::smoothstep(nearFade * 2 / 3, nearFade, depth);
        if (tint.a <= 0) return;
    }
    const Vec3 scale = Object().WorldScale();
    const Quat facing = billboard ? queue.Viewpoint().eye.rotation : Object().Rotation();
    const Vec3 right = facing * WorldRight * scale.x;
    const Vec3 up = facing * WorldUp * scale.y;
    queue.BeginQuads({.texture = texture, .blend = blend, .depthTest = depthTest, .order = order}, position);
    queue.AddQuad(position + right * area.Center().x + up * area.Center().y, right * (area.width / 2),
                  up * (area.height / 2), tint, uv);
}

void WorldSprite::Submit(DrawQueue& queue) {
    // Half the diagonal reaches the corners however the sprite is turned.
    if (!IsSeen(queue, glm::length(size) / 2)) return;
    SubmitRect(queue, texture, blend, {-size.x / 2, -size.y / 2, size.x, size.y}, uv, color);
}

}  // namespace kd
