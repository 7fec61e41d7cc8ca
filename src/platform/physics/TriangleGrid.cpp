#include "platform/physics/TriangleGrid.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/BulletMath.h"

namespace kd {
namespace {

/// Wider than the slack that Bullet's triangle test allows at an edge, so that a square holds every triangle that a
/// cast through it can hit.
constexpr float Slack = 0.01f;

GroundGrid::Area SlackArea(const btVector3& low, const btVector3& high) {
    return {Vec2(low.x(), low.z()) - Slack, Vec2(high.x(), high.z()) + Slack};
}

}  // namespace

TriangleGrid::TriangleGrid(btBvhTriangleMeshShape& mesh, std::span<const Vec3> vertices,
                           std::span<const std::uint32_t> indices)
    : mesh_(mesh), tree_(*mesh.getOptimizedBvh()), vertices_(vertices), indices_(indices) {
    // Bullet takes its custom concave type for a distance field. This one it handles as any shape of triangles.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    setMargin(mesh.getMargin());
    // The tree is stored depth first: its leaves, in the order in which a walk reaches them, and as many nodes
    // between them less one. The rest of its array is unused.
    const auto& nodes = const_cast<btQuantizedBvh&>(tree_).getQuantizedNodeArray();
    const int used = std::min(nodes.size(), int(2 * indices.size() / 3) - 1);
    for (int i = 0; i < used; ++i) {
        const btQuantizedBvhNode& node = nodes[i];
        if (!node.isLeafNode()) continue;
        triangles_.push_back(std::uint32_t(node.getTriangleIndex()));
        bounds_.push_back({node.m_quantizedAabbMin[0], node.m_quantizedAabbMin[1], node.m_quantizedAabbMin[2],
                           node.m_quantizedAabbMax[0], node.m_quantizedAabbMax[1], node.m_quantizedAabbMax[2]});
    }

    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3 vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const auto areaOf = [&](std::uint32_t place) {
        const std::uint32_t triangle = triangles_[place];
        Vec3 from = vertices_[indices_[3 * triangle]], to = from;
        for (int corner = 1; corner < 3; ++corner) {
            from = glm::min(from, vertices_[indices_[3 * triangle + corner]]);
            to = glm::max(to, vertices_[indices_[3 * triangle + corner]]);
        }
        return std::optional(SlackArea(ToBullet(from), ToBullet(to)));
    };
    grid_.Lay(SlackArea(ToBullet(low), ToBullet(high)), std::uint32_t(triangles_.size()), LeastSide, areaOf);
}

GroundGrid::Block TriangleGrid::Under(const btVector3& low, const btVector3& high) const {
    return grid_.Cover(SlackArea(low, high));
}

std::optional<TriangleGrid::Hit> TriangleGrid::Raycast(const btVector3& from, const btVector3& to) const {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            hit = Hit{fraction, normal};
            return fraction;
        }
        std::optional<Hit> hit;
    } nearest(from, to);
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    const GroundGrid::Block block = Under(low, high);
    // A long cast is walked down the tree, as Bullet casts against the mesh itself.
    if (!Suits(block)) {
        mesh_.performRaycast(&nearest, from, to);
        return nearest.hit;
    }
    Gather(block);
    if (found_.empty()) return std::nullopt;
    // The tree's test of a leaf's bounds against the ray, as Bullet words it.
    Ray ray{.from = from};
    btVector3 direction = to - from;
    direction.safeNormalize();
    ray.reach = direction.dot(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        ray.inverse[axis] =
            direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[axis];
        ray.sign[axis] = ray.inverse[axis] < 0.0;
    }
    Visit(low, high, nearest, &ray);
    return nearest.hit;
}

bool TriangleGrid::MayMeet(const btVector3& low, const btVector3& high) const {
    const GroundGrid::Block block = Under(low, high);
    if (!Suits(block)) return true;
    const RoundedBox box = Round(low, high);
    return grid_.Any(block, [&](std::uint32_t place) { return Meets(box, place); });
}

void TriangleGrid::processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                                       const btVector3& high) const {
    const GroundGrid::Block block = Under(low, high);
    if (!Suits(block)) return mesh_.processAllTriangles(callback, low, high);
    Gather(block);
    Visit(low, high, *callback, nullptr);
}

void TriangleGrid::Gather(GroundGrid::Block block) const {
    found_.clear();
    grid_.Gather(block, found_);
}

void TriangleGrid::Visit(const btVector3& low, const btVector3& high, btTriangleCallback& callback,
                         const Ray* ray) const {
    const RoundedBox rounded = Round(low, high);
    for (const std::uint32_t place : found_) {
        if (!Meets(rounded, place)) continue;
        if (ray) {
            const auto& box = bounds_[place];
            const btVector3 corners[2] = {tree_.unQuantize(&box[0]), tree_.unQuantize(&box[3])};
            btScalar entry = 1;
            if (!btRayAabb2(ray->from, ray->inverse, ray->sign, corners, entry, 0.0f, ray->reach)) continue;
        }
        const std::uint32_t triangle = triangles_[place];
        btVector3 corners[3];
        for (int corner = 0; corner < 3; ++corner)
            corners[corner] = ToBullet(vertices_[indices_[3 * triangle + corner]]);
        callback.processTriangle(corners, 0, int(triangle));
    }
}

}  // namespace kd
