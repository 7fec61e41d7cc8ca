#pragma once

#include <array>
#include <span>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/GroundGrid.h"

namespace kd {

/// A mesh's triangles sorted into squares across its own x and z, so that a short cast, such as a wheel's, or a body's
/// search for contacts meets the few triangles under it instead of walking the whole of Bullet's tree. Each square
/// lists its triangles in the order in which that tree reaches them, and each is tested as Bullet tests a leaf of the
/// tree, so a cast finds exactly what a cast against the mesh would, ties included, and Bullet meets the same
/// triangles in a search for contacts. A search over many squares walks the tree instead, as Bullet would.
class TriangleGrid : public btConcaveShape {
public:
    /// `mesh` is built over these vertices and indices, which must outlive the grid.
    TriangleGrid(btBvhTriangleMeshShape& mesh, std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);

    struct Hit {
        /// Of the way from the cast's start to its end.
        btScalar fraction;
        btVector3 normal;
    };
    /// The nearest triangle that a cast meets, in the mesh's own axes.
    std::optional<Hit> Raycast(const btVector3& from, const btVector3& to) const;

    /// False only when a search of the box would find no triangle.
    bool MayMeet(const btVector3& low, const btVector3& high) const;

    /// A search for the triangles in a box. Casts go through `Raycast`; a cast that comes here is searched as its box.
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

    /// What the tree tests a leaf's bounds against in a cast, besides the cast's box.
    struct Ray {
        btVector3 from, inverse;
        unsigned int sign[3];
        btScalar reach;
    };

    /// A box rounded as the tree rounds its bounds.
    struct RoundedBox {
        unsigned short low[3], high[3];
    };

    RoundedBox Round(const btVector3& low, const btVector3& high) const {
        RoundedBox box;
        tree_.quantizeWithClamp(box.low, low, 0);
        tree_.quantizeWithClamp(box.high, high, 1);
        return box;
    }
    /// The tree's own test of a leaf: whether the bounds of the triangle at `place` meet the box.
    bool Meets(const RoundedBox& box, std::uint32_t place) const {
        return testQuantizedAabbAgainstQuantizedAabb(box.low, box.high, &bounds_[place][0], &bounds_[place][3]);
    }
    /// The squares under a box, widened by the slack of Bullet's triangle test.
    GroundGrid::Block Under(const btVector3& low, const btVector3& high) const;
    /// Whether the grid is the quicker for the squares of a box: the few that a wheel or a bike meets.
    static bool Suits(GroundGrid::Block block) { return block.Squares() <= MostSquares; }
    /// Finds the triangles of the block's squares, in the tree's order and each once.
    void Gather(GroundGrid::Block block) const;
    /// Hands those that the tree would reach for the box, or the cast, to `callback`.
    void Visit(const btVector3& low, const btVector3& high, btTriangleCallback& callback, const Ray* ray) const;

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
