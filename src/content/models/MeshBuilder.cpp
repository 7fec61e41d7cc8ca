/*
 * Turns outlines and grids of points into indexed triangles. Shapes pass through AddVertex and
 * AddTriangle, which apply the current state: transform, colour, texture region, bone and
 * mirroring. Loft and Sheet share Grid, and Loft closes its ends with Polygon. Geometry is worked
 * out in local space and placed only in AddVertex, whereas Edit, EditSkin and AddBackFaces work on
 * vertices already placed. Every triangle adds three indices, which TurnInsideOut relies on, and
 * the skin is either empty or brought to the length of the vertices.
 */
#include "content/models/MeshBuilder.h"

#include <numeric>
#include <utility>

namespace kd {
namespace {

/// Along the normal of a closed outline; its length is twice the area.
Vec3 AreaVector(const Path& outline) {
    // A fan from the first point. Where a concave outline makes a fan triangle fall outside, its
    // cross product points the other way and cancels the excess. A unit square gives 1 + 1 = 2;
    // fewer than three points give zero.
    Vec3 sum(0);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        sum += glm::cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    }
    return sum;
}

/// Unlike Normalized, good for the tiny cross products of small faces.
Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec3(0);
}

// Needs at least one point, as it divides by their number.
Vec3 Centroid(const Path& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
}

// Compares twice the area, so triangles pinched to a line or a point are left out.
bool IsSliver(Vec3 a, Vec3 b, Vec3 c) {
    return glm::length(glm::cross(b - a, c - a)) < 1e-9f;
}

bool IsEar(const Path& outline, const std::vector<int>& left, const std::array<int, 3>& corners, Vec3 normal) {
    // Positive when `point` lies on the inner side of the edge, seen along the outline's normal.
    const auto side = [&](int from, int to, int point) {
        return glm::dot(glm::cross(outline[to] - outline[from], outline[point] - outline[from]), normal);
    };
    const int a = corners[0], b = corners[1], c = corners[2];
    // A reflex corner is no ear. A straight one passes, and Polygon then drops its flat triangle.
    if (side(a, b, c) < 0) return false;
    return std::ranges::none_of(left, [&](int p) {
        // Points on an edge count as inside, so an ear is not cut across a corner that touches it.
        return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
    });
}

/// Each point's normal is the mean of those of the cells around it.
std::vector<Path> GridNormals(const std::vector<Path>& rows, bool closed) {
    // The cross product of a cell's diagonals still works when one edge has shrunk to a point, as
    // at a pole. Each face counts as a unit vector, whatever its size. The sums stay unscaled,
    // since AddVertex normalizes them.
    const std::size_t width = rows[0].size();
    std::vector<Path> normals(rows.size(), Path(width, Vec3(0)));
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t i = 0; i < (closed ? width : width - 1); ++i) {
            const std::size_t next = (i + 1) % width;
            const Vec3 face =
                Direction(glm::cross(rows[row + 1][next] - rows[row][i], rows[row + 1][i] - rows[row][next]));
            for (const std::size_t r : {row, row + 1}) {
                normals[r][i] += face;
                normals[r][next] += face;
            }
        }
    }
    return normals;
}

}  // namespace

// A Catmull-Rom curve, which passes through the given points. Four points with five steps give 3 *
// 5 + 1 = 16 points when open, and 20 when closed, where the first is not repeated.
Path SmoothPath(const Path& points, int steps, bool closed) {
    const int count = int(points.size());
    if (count < 3 || steps < 2) return points;
    const auto at = [&](int i) {
        if (closed) return points[(i + count) % count];
        // Past either end a point is made up by reflection, so that the first and last pieces have
        // the neighbour they need.
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    Path path;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each piece leaves out its own end, which is the start of the next; only the last has no
    // successor.
    if (!closed) path.push_back(points.back());
    return path;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    return At(PoseMatrix(position, rotation, scale));
}

MeshBuilder::Scope MeshBuilder::At(const Mat4& transform) {
    // The whole state is saved, so a Paint, MapTo or Bind made inside the scope ends with it.
    // Nested scopes must close in reverse order.
    const State saved = state_;
    state_.transform *= transform;
    // The inverse transpose keeps normals upright under uneven scale: with x doubled, (1, 1, 0)
    // becomes (0.5, 1, 0). A scale of zero on an axis has no inverse.
    state_.normalTransform = glm::transpose(glm::inverse(Mat3(state_.transform)));
    state_.mirrored = glm::determinant(Mat3(state_.transform)) < 0;
    return {*this, saved};
}

void MeshBuilder::Mirrored(const std::function<void()>& build) {
    for (const float side : {1.0f, -1.0f}) {
        // A scope for each pass, so that paint or bones set by the first do not leak into the
        // second.
        const auto placed = At(Vec3(0), NoRotation, {side, 1, 1});
        build();
    }
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    state_.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::MapTo(Rect region) {
    state_.region = region;
    return *this;
}

MeshBuilder& MeshBuilder::Bind(int bone) {
    state_.bone = bone;
    return *this;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const auto first = AddVertex(a, normal, {0, 0});
    AddVertex(b, normal, {1, 0});
    AddVertex(c, normal, {1, 1});
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles) {
    FlatQuad({a, b, c, d}, {0, 0, tiles.x, tiles.y});
}

void MeshBuilder::Polygon(const Path& outline) {
    const Vec3 normal = Direction(AreaVector(outline));
    // Without area there is no facing. This is how the pointed end of a cone goes without a cap.
    if (normal == Vec3(0)) return;
    const auto first = std::uint32_t(mesh_.vertices.size());
    // All points share the middle of the texture region, so the face takes a single spot of the
    // texture.
    for (const Vec3& point : outline) AddVertex(point, normal, Vec2(0.5f));

    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Each pass removes one corner, so the loop ends whatever the outline; five points give at
    // most three triangles.
    while (left.size() >= 3) {
        const auto corners = [&](std::size_t i) {
            return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        // An outline that crosses itself may have no ear; its last corner is cut all the same.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(outline, left, corners(ear), normal)) ++ear;
        const auto [a, b, c] = corners(ear);
        if (!IsSliver(outline[a], outline[b], outline[c])) AddTriangle(first + a, first + b, first + c);
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
}

void MeshBuilder::Loft(const std::vector<Path>& rings, Shading shading, bool capped) {
    if (rings.size() < 2) return;
    float winding = 0;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        // Positive when the rings face the way they advance. Two unit squares one apart give (2 +
        // 2) * 1 = 4, or -4 when wound the other way. Summing over the whole length lets the
        // larger part of the shape decide.
        winding +=
            glm::dot(AreaVector(rings[i]) + AreaVector(rings[i + 1]), Centroid(rings[i + 1]) - Centroid(rings[i]));
    }
    const Mark start = Here();
    Grid(rings, true, shading);
    if (capped) {
        // The first ring is reversed to face backward. Both caps assume a positive winding, so the
        // turn below has to come after them.
        Polygon(Path(rings.front().rbegin(), rings.front().rend()));
        Polygon(rings.back());
    }
    if (winding < 0) TurnInsideOut(start);
}

void MeshBuilder::Sheet(const std::vector<Path>& rows, Shading shading) {
    // Grid divides by the number of rows less one, so a single row must not reach it.
    if (rows.size() >= 2) Grid(rows, false, shading);
}

void MeshBuilder::Append(const MeshData& other) {
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        const Vertex& source = other.vertices[i];
        // `other` must not be this builder's own mesh, as the loop's end would move with each
        // vertex added. Region and colour are overwritten below; the current bone stays if `other`
        // has no skin.
        Vertex& copy = mesh_.vertices[AddVertex(source.position, source.normal, {})];
        copy.uv = source.uv;
        copy.color = source.color;
        if (other.skin.empty()) continue;
        mesh_.skin.resize(mesh_.vertices.size());
        mesh_.skin.back() = other.skin[i];
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
}

void MeshBuilder::Edit(Mark since, const std::function<void(Vertex&)>& edit) {
    for (std::size_t i = since.vertex; i < mesh_.vertices.size(); ++i) edit(mesh_.vertices[i]);
}

void MeshBuilder::EditSkin(Mark since, const std::function<BoneWeights(const Vertex&)>& weigh) {
    // Makes the mesh skinned if it was not; vertices before the mark that had no weights get the
    // default ones.
    mesh_.skin.resize(mesh_.vertices.size());
    for (std::size_t i = since.vertex; i < mesh_.vertices.size(); ++i) mesh_.skin[i] = weigh(mesh_.vertices[i]);
}

void MeshBuilder::AddBackFaces(Mark since) {
    const Mark end = Here();
    for (std::size_t i = since.vertex; i < end.vertex; ++i) {
        mesh_.vertices.push_back(mesh_.vertices[i]);
        if (!mesh_.skin.empty()) mesh_.skin.push_back(mesh_.skin[i]);
    }
    // With the mark at vertex 10 and the end at 14, index 12 becomes 16. The triangles since the
    // mark must use only vertices made since then.
    const auto shift = std::uint32_t(end.vertex - since.vertex);
    for (std::size_t i = since.index; i < end.index; ++i) mesh_.indices.push_back(mesh_.indices[i] + shift);
    TurnInsideOut(end);
}

MeshData MeshBuilder::Take() {
    // The state stays as it is, so scopes that are still open remain valid.
    return std::exchange(mesh_, {});
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    const Vec3 placedNormal = Direction(state_.normalTransform * normal);
    mesh_.vertices.push_back({Vec3(state_.transform * Vec4(position, 1)),
                              placedNormal == Vec3(0) ? WorldUp : placedNormal,
                              state_.region.Min() + uv * state_.region.Size(), state_.color});
    // Once one vertex is bound, all later ones need an entry too; those with no bone go to bone 0.
    // The index must fit in eight bits.
    if (state_.bone >= 0 || !mesh_.skin.empty()) {
        mesh_.skin.resize(mesh_.vertices.size());
        mesh_.skin.back().bones[0] = std::uint8_t(std::max(state_.bone, 0));
    }
    return std::uint32_t(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the winding as seen from outside, and the swap restores it. The normals
    // are already right through their own transform.
    if (state_.mirrored) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::TurnInsideOut(Mark since) {
    // Normals and winding must turn together, or the side that shows would be lit as if seen from
    // behind.
    Edit(since, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    for (std::size_t i = since.index; i < mesh_.indices.size(); i += 3) {
        std::swap(mesh_.indices[i + 1], mesh_.indices[i + 2]);
    }
}

void MeshBuilder::FlatQuad(const std::array<Vec3, 4>& corners, Rect uv) {
    const auto [a, b, c, d] = corners;
    // The diagonals give a normal even if two neighbouring corners coincide; then only one of the
    // two triangles is kept.
    const Vec3 normal = glm::cross(c - a, d - b);
    const auto first = AddVertex(a, normal, uv.Min());
    AddVertex(b, normal, {uv.Max().x, uv.y});
    AddVertex(c, normal, uv.Max());
    AddVertex(d, normal, {uv.x, uv.Max().y});
    if (!IsSliver(a, b, c)) AddTriangle(first, first + 1, first + 2);
    if (!IsSliver(a, c, d)) AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Grid(const std::vector<Path>& rows, bool closed, Shading shading) {
    // Rows must be equally long, and an open grid needs at least two points in each.
    const std::size_t width = rows[0].size();
    const std::size_t cells = closed ? width : width - 1;
    const Vec2 cell(1 / float(cells), 1 / float(rows.size() - 1));
    const auto first = std::uint32_t(mesh_.vertices.size());
    if (shading == Shading::Smooth) {
        const auto normals = GridNormals(rows, closed);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // A closed row repeats its first point with u = 1, or the last cell would run the
            // texture backward. Twelve points make thirteen vertices.
            for (std::size_t i = 0; i <= cells; ++i) {
                AddVertex(rows[row][i % width], normals[row][i % width], Vec2(i, row) * cell);
            }
        }
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t i = 0; i < cells; ++i) {
            const std::size_t next = (i + 1) % width;
            const Vec3 a = rows[row][i], b = rows[row][next], c = rows[row + 1][next], d = rows[row + 1][i];
            if (shading == Shading::Flat) {
                FlatQuad({a, b, c, d}, {float(i) * cell.x, float(row) * cell.y, cell.x, cell.y});
                continue;
            }
            // For twelve points closed, row 2 and cell 3 start at first + 2 * 13 + 3 = first + 29,
            // with the vertex below at first + 42.
            const auto top = std::uint32_t(first + row * (cells + 1) + i);
            const auto bottom = std::uint32_t(top + cells + 1);
            if (!IsSliver(a, b, c)) AddTriangle(top, top + 1, bottom + 1);
            if (!IsSliver(a, c, d)) AddTriangle(top, bottom + 1, bottom);
        }
    }
}

}  // namespace kd
