#include "platform/render/StaticBatch.h"

#include <map>
#include <tuple>

#include "platform/render/DrawQueue.h"
#include "platform/render/Stage.h"

namespace kd {

/// Pours pieces into the chunks of their cells.
class StaticBatch::Merger {
public:
    Merger(std::vector<Chunk>& chunks, float cellSize) : chunks_(chunks), leastCellSize_(cellSize) {}

    void Merge(const StaticPiece& piece) {
        if (!piece.mesh || !piece.material || piece.mesh->Box().IsEmpty()) return;
        // All the levels of a small piece go to one cell, so that exactly one of them shows.
        const Bounds box = Transformed(piece.mesh->Box(), piece.pose);
        cellSize_ = CellSizeFor(piece, box);
        const bool small = std::max(box.Size().x, box.Size().z) <= cellSize_;
        const auto home = small ? std::optional(box.Center()) : std::nullopt;

        DetailLevel level{0, piece.mesh};
        for (const DetailLevel& next : piece.details) {
            MergeLevel(piece, level, std::min(next.from, piece.drawDistance), home);
            level = next;
        }
        MergeLevel(piece, level, piece.drawDistance, home);
    }

private:
    using Key = std::tuple<float, int, int, const Material*, float, float, bool>;

    /// A wide, coarse piece such as the far land is cut into larger cells: a draw call for a handful of triangles
    /// costs more than culling them saves. Distances are measured to cells, so a piece with any keeps the small ones.
    float CellSizeFor(const StaticPiece& piece, const Bounds& box) const {
        constexpr float TrianglesWorthACall = 100;
        float size = leastCellSize_;
        if (!piece.details.empty() || piece.drawDistance < INFINITY) return size;
        const float area = box.Size().x * box.Size().z;
        const float triangles = float(piece.mesh->Data().indices.size()) / 3;
        while (size * size < area && triangles * size * size < TrianglesWorthACall * area) size *= 2;
        return size;
    }

    MeshData& ChunkAt(Vec3 point, const StaticPiece& piece, float from, float to) {
        const glm::ivec2 cell = glm::floor(Vec2(point.x, point.z) / cellSize_);
        const Key key{cellSize_, cell.x, cell.y, piece.material.get(), from, to, piece.castShadows};
        const auto [entry, isNew] = indexes_.try_emplace(key, chunks_.size());
        if (isNew) {
            const Vec2 center = (Vec2(cell) + 0.5f) * cellSize_;
            chunks_.push_back({Mesh::FromData({}), piece.material, center, from, to, piece.castShadows});
            chunks_.back().mesh->KeepOnDeviceOnly();
        }
        return chunks_[entry->second].mesh->Edit();
    }

    void MergeLevel(const StaticPiece& piece, const DetailLevel& level, float to, std::optional<Vec3> home) {
        if (!level.mesh || level.from >= to) return;
        const std::vector<Vertex> placed = Place(level.mesh->Data().vertices, piece);
        const std::vector<std::uint32_t>& indices = level.mesh->Data().indices;
        const bool mirrored = glm::determinant(Mat3(piece.pose)) < 0;
        const std::array<int, 3> corners = mirrored ? std::array{0, 2, 1} : std::array{0, 1, 2};

        // The chunk that each vertex was last copied to, and its index there.
        std::vector<std::pair<const MeshData*, std::uint32_t>> copies(placed.size());
        MeshData* const homeChunk = home ? &ChunkAt(*home, piece, level.from, to) : nullptr;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            MeshData& chunk = homeChunk ? *homeChunk : ChunkAt(placed[indices[first]].position, piece, level.from, to);
            for (const int corner : corners) {
                const std::uint32_t index = indices[first + corner];
                if (copies[index].first != &chunk) {
                    copies[index] = {&chunk, std::uint32_t(chunk.vertices.size())};
                    chunk.vertices.push_back(placed[index]);
                }
                chunk.indices.push_back(copies[index].second);
            }
        }
    }

    static std::vector<Vertex> Place(std::vector<Vertex> vertices, const StaticPiece& piece) {
        const Mat3 normals = glm::transpose(glm::inverse(Mat3(piece.pose)));
        for (Vertex& vertex : vertices) {
            vertex.position = Vec3(piece.pose * Vec4(vertex.position, 1));
            vertex.normal = Normalized(normals * vertex.normal);
            vertex.color = vertex.color.ToColor() * piece.tint;
        }
        return vertices;
    }

    std::vector<Chunk>& chunks_;
    float leastCellSize_;
    float cellSize_ = 0;  // of the piece in hand
    std::map<Key, std::size_t> indexes_;
};

void StaticBatch::Add(StaticPiece piece) {
    pending_.push_back(std::move(piece));
    ++Shared<Stage>().sceneryVersion;
}

void StaticBatch::OnEnable() {
    Drawable::OnEnable();
    ++Shared<Stage>().sceneryVersion;
}

void StaticBatch::OnDisable() {
    Drawable::OnDisable();
    ++Shared<Stage>().sceneryVersion;
}

void StaticBatch::Submit(DrawQueue& queue) {
    const View& view = queue.Viewpoint();
    if (view.pass == Pass::MovingShadows) return;

    Merger merger(chunks_, cellSize);
    // Each piece goes as soon as it is merged, so that a whole circuit's pieces and chunks are not all in memory at
    // once.
    for (StaticPiece& piece : std::exchange(pending_, {})) merger.Merge(std::exchange(piece, {}));

    const Vec2 eye(view.eye.position.x, view.eye.position.z);
    for (const Chunk& chunk : chunks_) {
        if (queue.IsColorPass()) {
            const Vec2 gap = glm::max(glm::abs(eye - chunk.cellCenter) - cellSize / 2, 0.0f);
            const float distance = glm::length(gap) / view.distanceScale;
            if (distance < chunk.minDistance || distance >= chunk.drawDistance) continue;
        } else if (!chunk.castShadows || chunk.minDistance > 0) {
            // Shadows are kept while the eye moves, so they are always those of the nearest level.
            continue;
        }
        const Bounds& box = chunk.mesh->Box();
        if (!queue.Sees(box, horizon)) continue;
        queue.Add({.mesh = chunk.mesh.get(), .material = chunk.material.get(), .box = box});
    }
}

}  // namespace kd
