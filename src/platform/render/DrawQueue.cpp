/*
 * Gathers what one view draws and puts it in drawing order. The constructor derives the view's
 * planes, has the drawables on the view's layers submit themselves, and sorts once they are done.
 * Opaque and cutout items go to one list, translucent items and quads to another, since the two
 * need different orders. All quads share one pair of vertex and index lists, of which each quad
 * item covers a range.
 */
#include "platform/render/DrawQueue.h"

#include <tuple>

#include "platform/render/Drawable.h"

namespace kd {

DrawQueue::DrawQueue(const View& view, std::span<Drawable* const> drawables) : view_(view) {
    // A point is in view where -w <= x, y <= w and -w <= z in clip space; each of these is a plane in the world.
    const Mat4 rows = glm::transpose(view.worldToClip);
    // For example, -w <= x is (row 3 + row 0) · point >= 0. The far plane is left out, because
    // Sees compares a distance with farClip instead.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};

    for (Drawable* drawable : drawables) {
        if (view.layers.Has(drawable->Object().layer)) Guarded([&] { drawable->Submit(*this); });
    }
    Sort();
}

bool DrawQueue::Sees(const Bounds& box, bool beyondFarClip) const {
    if (box.IsEmpty()) return false;
    if (!beyondFarClip && DistanceTo(box, view_.eye.position) > view_.farClip) return false;
    const Vec3 center = box.Center();
    const Vec3 half = box.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Tests the corner farthest along the plane's normal: half sizes (1, 2, 3) and normal
        // (0.6, 0, -0.8) reach 0.6 + 2.4 = 3 from the centre. Only the sign counts, so the planes
        // need not be normalised.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

void DrawQueue::Add(DrawItem item) {
    if (item.material->blend == Blend::Opaque || item.material->blend == Blend::Cutout) {
        item.distance = DistanceTo(item.box, view_.eye.position);
        solid_.push_back(item);
    } else if (IsColorPass()) {
        item.distance = glm::distance(item.box.Center(), view_.eye.position);
        translucent_.push_back(item);
    }
}

// Opens an item with no indices yet. AddQuad extends the last translucent item, so all its quads
// must be added before anything else joins that list.
void DrawQueue::BeginQuads(Material look, Vec3 center) {
    look.shading = Shading::Unlit;
    look.doubleSided = true;
    translucent_.push_back({.material = &quadLooks_.emplace_back(std::move(look)),
                            .distance = glm::distance(center, view_.eye.position),
                            .firstIndex = int(quads_.indices.size())});
}

void DrawQueue::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = std::uint32_t(quads_.vertices.size());
    quads_.vertices.insert(quads_.vertices.end(), corners.begin(), corners.end());
    quads_.indices.insert(quads_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    translucent_.back().indexCount += 6;
}

void DrawQueue::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color, Rect uv) {
    AddQuad({{{center - halfRight + halfUp, WorldUp, uv.Min(), color},
              {center + halfRight + halfUp, WorldUp, {uv.Max().x, uv.y}, color},
              {center + halfRight - halfUp, WorldUp, uv.Max(), color},
              {center - halfRight - halfUp, WorldUp, {uv.x, uv.Max().y}, color}}});
}

void DrawQueue::AddStreak(Vec3 from, Vec3 to, float width, Color32 color) {
    const Vec3 center = (from + to) / 2.0f;
    // Square to both the streak and the line of sight, so the quad turns about its length to face
    // the eye.
    const Vec3 across = Normalized(glm::cross(to - from, center - view_.eye.position));
    AddQuad(center, across * (width / 2), to - center, color);
}

void DrawQueue::Sort() {
    // Near to far among those that share a shader and a texture: every change between them costs more than the
    // hidden pixels that a strict near-to-far order would skip.
    std::ranges::sort(solid_, {}, [](const DrawItem& item) {
        const Material& look = *item.material;
        return std::tuple(look.order, -look.decalLayer, look.blend, item.bones.empty(), look.shading,
                          look.texture.get(), item.distance);
    });
    // What lies on the ground goes under everything that floats above it, and what ignores depth goes over all.
    std::ranges::stable_sort(translucent_, {}, [](const DrawItem& item) {
        const Material& look = *item.material;
        // False sorts before true. The negated distance puts far before near, as blending needs,
        // and ties keep the order in which they were added.
        return std::tuple(!look.depthTest, look.decalLayer == 0, look.decalLayer, look.order, -item.distance);
    });
    std::ranges::sort(lamps_, {}, [&](const Lamp& lamp) { return glm::distance(lamp.position, view_.eye.position); });
}

Bounds BoxAround(Vec3 center, float radius) {
    return {center - radius, center + radius};
}

Bounds Transformed(const Bounds& box, const Mat4& pose) {
    if (box.IsEmpty()) return box;
    const Vec3 center(pose * Vec4(box.Center(), 1));
    // Absolute axes give the upright box around the turned one: a unit cube turned 45 degrees
    // about y becomes 1.41 by 1 by 1.41.
    const Mat3 reach(glm::abs(Vec3(pose[0])), glm::abs(Vec3(pose[1])), glm::abs(Vec3(pose[2])));
    const Vec3 half = reach * box.Size() / 2.0f;
    return {center - half, center + half};
}

float DistanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

const TexturePtr& SoftDot() {
    static const TexturePtr dot = Texture::Lazy(
        [] {
            constexpr int Size = 32;
            Bitmap bitmap(Size, Size);
            for (int y = 0; y < Size; ++y) {
                for (int x = 0; x < Size; ++x) {
                    // Pixels 0 and 31 map to -1 and 1, so the border is fully transparent.
                    const Vec2 offset = Vec2(x, y) * (2.0f / (Size - 1)) - 1.0f;
                    const float inside = Clamp01(1 - glm::dot(offset, offset));
                    bitmap.At(x, y) = colors::White.WithAlpha(inside * inside);
                }
            }
            return bitmap;
        },
        FlatTexture);
    return dot;
}

}  // namespace kd
