/*
 * Turns collider components into Bullet shapes. Enabling or disabling a collider adds it to or
 * removes it from the shared simulation, and each kind's BuildShape fills a ColliderShape from its
 * fields and the given scale.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Error.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshData.h"

namespace kd {
namespace {

// Spheres and capsules stay round under an uneven scale by growing with its largest part: (1, 3,
// 2) counts as 3.
float Largest(Vec3 scale) {
    return std::max({scale.x, scale.y, scale.z});
}

/// A box whose margin is real: Bullet's own box-against-box test would make its corners sharp again.
class RoundedBoxShape : public btBoxShape {
public:
    RoundedBoxShape(const btVector3& halfSize, float rounding) : btBoxShape(halfSize) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // Bullet takes the margin off the box's core, so the outer size stays: half size 1 with
        // rounding 0.2 has a core of 0.8.
        btBoxShape::setMargin(rounding);
    }
};

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const {
    return Object().FindInParents<RigidBody>();
}

void Collider::OnEnable() {
    Shared<Physics>().Simulation().Add(*this);
}

void Collider::OnDisable() {
    Shared<Physics>().Simulation().Remove(*this);
}

void BoxCollider::BuildShape(ColliderShape& shape, Vec3 scale) const {
    shape.halfSize = size * scale * 0.5f;
    const btVector3 halfSize = ToBullet(*shape.halfSize);
    if (rounding > 0) {
        // Rounding is capped at the smallest half side, as a larger one would leave a negative
        // core. A box of (2, 1, 4) allows 0.5 at most.
        shape.geometry = std::make_unique<RoundedBoxShape>(halfSize, std::min(rounding, halfSize[halfSize.minAxis()]));
    } else {
        shape.geometry = std::make_unique<btBoxShape>(halfSize);
    }
}

void SphereCollider::BuildShape(ColliderShape& shape, Vec3 scale) const {
    shape.geometry = std::make_unique<btSphereShape>(radius * Largest(scale));
}

void CapsuleCollider::BuildShape(ColliderShape& shape, Vec3 scale) const {
    const float factor = Largest(scale);
    // Bullet wants the distance between the centres of the end caps: height 2 and radius 0.5 give
    // 1. A height below twice the radius gives 0, which is a sphere.
    shape.geometry = std::make_unique<btCapsuleShape>(radius * factor, std::max(height - 2 * radius, 0.0f) * factor);
    shape.inObject.setRotation(ToBullet(FromToRotation(WorldUp, axis)));
}

void MeshCollider::Append(const MeshData& mesh) {
    const auto first = std::uint32_t(vertices.size());
    for (const Vertex& vertex : mesh.vertices) vertices.push_back(vertex.position);
    // Indices count from the mesh's own first vertex, so they are shifted past those already here:
    // after four vertices, index 2 becomes 6.
    for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
}

void MeshCollider::BuildShape(ColliderShape& shape, Vec3 scale) const {
    if (indices.size() < 3) return;
    if (std::ranges::max(indices) >= vertices.size()) {
        throw Fault(fmt::format("The mesh collider of {} names a vertex that it does not have", Object().name));
    }
    // Bullet's triangle array points into these vectors without copying them. They belong to the
    // shape, and must be neither resized nor freed while its geometry is in use.
    for (const Vec3 vertex : vertices) shape.vertices.push_back(vertex * scale);
    shape.indices = indices;
    shape.triangles = std::make_unique<btTriangleIndexVertexArray>(
        int(indices.size() / 3), reinterpret_cast<int*>(shape.indices.data()), int(3 * sizeof(std::uint32_t)),
        int(vertices.size()), &shape.vertices[0].x, int(sizeof(Vec3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), true);
    shape.grid = std::make_unique<TriangleGrid>(*mesh, shape.vertices, shape.indices);
    // Moving the pointer leaves the mesh itself where it is, so the grid built from it is not
    // affected.
    shape.geometry = std::move(mesh);
}

void PlaneCollider::BuildShape(ColliderShape& shape, Vec3) const {
    shape.geometry = std::make_unique<btStaticPlaneShape>(ToBullet(WorldUp), 0);
}

}  // namespace kd
