#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace kd {

struct OverlayVertex {
    Vec2 position{0};  // pixels from the top left
    Vec2 uv{0};
    Color32 color;
};

/// The flat triangles that are drawn over the cameras' picture, in the order in which they are added, either side up.
/// Each is its vertex colour times its texture, blended by alpha; glyphs are white pixels with alpha. A null texture
/// is plain white, and the cheapest to fill. Neighbours with the same texture and clip are drawn in one call, and so
/// are plain ones next to a texture with a white point, which they are drawn with: a call costs more than a texel.
class Overlay {
public:
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Limits what is added from now on to a rectangle of the screen.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& Clip() const { return clip_; }

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// A convex polygon, or any that can be fanned out from its first vertex.
    void AddFan(const TexturePtr& texture, std::span<const OverlayVertex> vertices);
    void AddRect(const TexturePtr& texture, Rect area, Color color = colors::White, Rect uv = {0, 0, 1, 1});

    void Clear();
    const std::vector<OverlayVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    /// Appends the vertices, counts `indexCount` more into their batch, and returns the index of the first.
    std::uint32_t Append(const TexturePtr& texture, std::span<const OverlayVertex> vertices, int indexCount);

    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::size_t batchFirstVertex_ = 0;  // of the last batch
    std::optional<Rect> clip_;
};

}  // namespace kd
