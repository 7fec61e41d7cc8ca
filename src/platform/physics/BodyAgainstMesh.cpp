#include "platform/physics/BodyAgainstMesh.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/TriangleGrid.h"

namespace kd {

void BodyAgainstMesh::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                       const btDispatcherInfo& info, btManifoldResult* result) {
    const btScalar reach = result->m_closestPointDistanceThreshold;
    if (NothingToFind(*(m_isSwapped ? body1 : body0), *(m_isSwapped ? body0 : body1), reach)) return;
    btCompoundCollisionAlgorithm::processCollision(body0, body1, info, result);
}

/// Bullet keeps an algorithm for each part of the body, made when the part's box, widened by the reach of the search,
/// first meets the mesh's, and let go when the part's own box no longer does. Each searches the triangles in the
/// part's box, in the mesh's axes and widened by the mesh's margin and the reach. The pair is passed over only when
/// none of that would happen and every part's contacts are gone. So that rounding cannot make the choice, a part's
/// own box must meet the mesh's by a little, and the box searched in the grid is a little wider than Bullet's. In a
/// step, the reach is nothing.
bool BodyAgainstMesh::NothingToFind(const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& mesh,
                                    btScalar reach) {
    constexpr btScalar Slack = 0.001f;
    const auto& compound = static_cast<const btCompoundShape&>(*body.getCollisionShape());
    // The grid is the only shape of its type here.
    const auto& grid = static_cast<const TriangleGrid&>(*mesh.getCollisionShape());
    if (compound.getUpdateRevision() != m_compoundShapeRevision ||
        m_childCollisionAlgorithms.size() != compound.getNumChildShapes()) {
        return false;
    }
    const btTransform& meshPose = mesh.getWorldTransform();
    if (meshPose_ != meshPose) {
        meshPose_ = meshPose;
        toMesh_ = meshPose.inverse();
        grid.getAabb(meshPose, meshLow_, meshHigh_);
    }
    const btVector3 inside(Slack, Slack, Slack);
    const btScalar margin = grid.getMargin() + reach + Slack;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        btCollisionAlgorithm* part = m_childCollisionAlgorithms[i];
        const btCollisionShape& shape = *compound.getChildShape(i);
        if (!part || !shape.isConvex()) return false;
        manifolds_.resize(0);
        part->getAllContactManifolds(manifolds_);
        for (int m = 0; m < manifolds_.size(); ++m) {
            if (manifolds_[m]->getNumContacts() > 0) return false;
        }
        btVector3 low, high;
        shape.getAabb(body.getWorldTransform() * compound.getChildTransform(i), low, high);
        if (!TestAabbAgainstAabb2(low + inside, high - inside, meshLow_, meshHigh_)) return false;
        // Its box in the world, turned into the mesh's axes, holds the box that Bullet searches there.
        btVector3 lowInMesh, highInMesh;
        btTransformAabb(low, high, margin, toMesh_, lowInMesh, highInMesh);
        if (grid.MayMeet(lowInMesh, highInMesh)) return false;
    }
    return true;
}

btCollisionAlgorithm* BodyAgainstMesh::Maker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                       const btCollisionObjectWrapper* body0,
                                                                       const btCollisionObjectWrapper* body1) {
    // Larger than the algorithms that the dispatcher's pool is sized for. It frees what is not from its pool this way.
    void* memory = btAlignedAlloc(sizeof(BodyAgainstMesh), 16);
    return new (memory) BodyAgainstMesh(info, body0, body1, m_swapped);
}

}  // namespace kd
