#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

namespace kd {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color32 color;
};

/// Which bones move a vertex of a skinned mesh. The weights add up to 255.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

/// Triangles in memory. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from the front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> skin;  // one for each vertex, or none
};

}  // namespace kd
