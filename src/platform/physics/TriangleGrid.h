#pragma once

#include <array>
#include <span>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "platform/physics/GroundGrid.h"

namespace kd {

/// A mesh's triangles sorted into squares across its own x and z, so that a short cast, such as a wheel's, or a body's
/// search for contacts meets the few triangles under it instead of walking the whole of Bullet's tree. Each square
/// lists its triangles in the order in which that tree reaches them, and Bullet casts against the grid as it does
/// against any other shape of triangles, so the cast finds exactly what a cast against the mesh would, ties included.
/// A search over many squares walks the tree instead, as Bullet would.
class TriangleGrid : public btConcaveShape {
public:
    /// `mesh` is built over these vertices and indices, which must outlive the grid.
    TriangleGrid(btBvhTriangleMeshShape& mesh, std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override;
    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
        mesh_.getAabb(pose, low, high);
    }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return mesh_.getLocalScaling(); }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "TriangleGrid"; }

private:
    /// The squares' least side, in metres: a wheel's cast meets one or two. A wide mesh of few triangles has wider
    /// ones.
    static constexpr float LeastSide = 8;
    static constexpr int MostSquares = 16;

    /// The area of ground under a box, widened by the slack of Bullet's triangle test.
    static GroundGrid::Area Under(const btVector3& low, const btVector3& high);
    /// Whether the grid is the quicker for a box, in the mesh's own axes, that meets few squares.
    bool Suits(const btVector3& low, const btVector3& high) const;

    btBvhTriangleMeshShape& mesh_;
    const btQuantizedBvh& tree_;
    std::span<const Vec3> vertices_;
    std::span<const std::uint32_t> indices_;
    /// The triangles in the tree's order, with the tree's bounds of each.
    std::vector<std::uint32_t> triangles_;
    std::vector<std::array<unsigned short, 6>> bounds_;
    /// Of places in `triangles_`.
    GroundGrid grid_;
    mutable std::vector<std::uint32_t> found_;
};

}  // namespace kd
