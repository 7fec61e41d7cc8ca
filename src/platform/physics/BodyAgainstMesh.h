#pragma once

#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace kd {

/// Bullet's search for contacts between a body's parts and a mesh, which passes over the pair in a step when the
/// mesh's grid shows that no triangle lies near any part and the pair keeps no contact from before: Bullet would find
/// nothing and change nothing. A circuit's meshes each span the whole circuit, so Bullet pairs every body with each of
/// them in every step, and most of those pairs have nothing to find.
class BodyAgainstMesh final : public btCompoundCollisionAlgorithm {
public:
    using btCompoundCollisionAlgorithm::btCompoundCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    /// Makes, for the dispatcher, the algorithm of a body against a mesh with a grid, either way round.
    struct Maker final : btCollisionAlgorithmCreateFunc {
        explicit Maker(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    bool NothingToFind(const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& mesh, btScalar reach);

    btManifoldArray manifolds_;
    /// Where the mesh was, the way back into its axes, and its box there.
    std::optional<btTransform> meshPose_;
    btTransform toMesh_;
    btVector3 meshLow_, meshHigh_;
};

}  // namespace kd
