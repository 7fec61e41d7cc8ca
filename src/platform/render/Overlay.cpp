/*
 * Collects triangles in shared vertex and index lists, cut into batches that each have one texture
 * and clip. Append chooses the batch and stores the vertices; its caller must then push exactly as
 * many indices as it announced, offset by the returned number, or the following batches would
 * start at the wrong place.
 */
#include "platform/render/Overlay.h"

namespace kd {

namespace {

const std::optional<Vec2>& WhitePoint(const TexturePtr& texture) {
    static const std::optional<Vec2> none;
    return texture ? texture->Options().whitePoint : none;
}

}  // namespace

std::uint32_t Overlay::Append(const TexturePtr& texture, std::span<const OverlayVertex> vertices, int indexCount) {
    TexturePtr drawnWith = texture;
    if (!batches_.empty() && batches_.back().clip == clip_) {
        Batch& last = batches_.back();
        // Plain triangles join a textured batch by pointing all their uvs at its white point.
        // Plain, text, plain can so become one batch.
        if (!texture && WhitePoint(last.texture)) {
            drawnWith = last.texture;
        } else if (!last.texture && WhitePoint(texture)) {
            // The other way round, a plain batch takes on the new texture, and the vertices it
            // already has must move to the white point to stay plain.
            for (std::size_t i = batchFirstVertex_; i < vertices_.size(); ++i) vertices_[i].uv = *WhitePoint(texture);
            last.texture = texture;
        }
    }
    if (batches_.empty() || batches_.back().texture != drawnWith || batches_.back().clip != clip_) {
        batches_.push_back({drawnWith, clip_, int(indices_.size())});
        batchFirstVertex_ = vertices_.size();
    }
    batches_.back().indexCount += indexCount;
    const auto first = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (!texture && drawnWith) {
        for (std::size_t i = first; i < vertices_.size(); ++i) vertices_[i].uv = *WhitePoint(drawnWith);
    }
    return first;
}

void Overlay::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    const std::uint32_t first = Append(texture, vertices, int(indices.size()));
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void Overlay::AddFan(const TexturePtr& texture, std::span<const OverlayVertex> vertices) {
    // Fewer than three corners make no triangle, and the count below would be zero or negative.
    if (vertices.size() < 3) return;
    const std::uint32_t first = Append(texture, vertices, 3 * (int(vertices.size()) - 2));
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, the nine indices announced above.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void Overlay::AddRect(const TexturePtr& texture, Rect area, Color color, Rect uv) {
    const OverlayVertex corners[] = {{area.Min(), uv.Min(), color},
                                     {{area.Max().x, area.y}, {uv.Max().x, uv.y}, color},
                                     {area.Max(), uv.Max(), color},
                                     {{area.x, area.Max().y}, {uv.x, uv.Max().y}, color}};
    AddFan(texture, corners);
}

// The vectors keep their room for the next filling. The clip goes too, so it must be set again.
void Overlay::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    batchFirstVertex_ = 0;
    clip_.reset();
}

}  // namespace kd
