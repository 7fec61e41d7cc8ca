#include "platform/render/Overlay.h"

namespace kd {

std::uint32_t Overlay::Append(const TexturePtr& texture, std::span<const OverlayVertex> vertices, int indexCount) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({texture, clip_, int(indices_.size())});
    }
    batches_.back().indexCount += indexCount;
    const auto first = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return first;
}

void Overlay::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    const std::uint32_t first = Append(texture, vertices, int(indices.size()));
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void Overlay::AddFan(const TexturePtr& texture, std::span<const OverlayVertex> vertices) {
    if (vertices.size() < 3) return;
    const std::uint32_t first = Append(texture, vertices, 3 * (int(vertices.size()) - 2));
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

void Overlay::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
}

}  // namespace kd
