#pragma once

#include <array>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BodyAgainstMesh.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/SceneryIndex.h"
#include "platform/physics/WheelSolver.h"

namespace kd {

class RagdollJoint;

/// Mirrors the enabled physics components in Bullet and steps them. Bullet walks all its objects several times a
/// step, so solid scenery is known to its broad phase only, and triggers are in a tree of their own.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    PhysicsWorld();

    // Additions take effect at the next Settle, when the whole object has been built; removals at once.
    void Add(Collider& collider);
    void Add(RigidBody& body);
    void Add(WheelCollider& wheel);
    void Add(RagdollJoint& joint);
    void Remove(Collider& collider);
    void Remove(RigidBody& body);
    void Remove(WheelCollider& wheel);
    void Remove(RagdollJoint& joint);
    /// Takes a body out of Bullet until the next Settle puts it together again.
    void Withdraw(BodyState& body);
    void Settle();

    void SetLayersCollide(Layer a, Layer b, bool collide);
    LayerMask LayersTouching(Layer layer) const { return matrix_[int(layer)]; }

    void RestorePoses();
    void Step(Vec3 gravity, float dt);
    void Interpolate(float fraction);

    /// Calls `visit` with each solid whose bounds meet the box.
    template <class Visitor>
    void ForEachSolid(const btDbvtVolume& box, LayerMask layers, Visitor visit) const;
    /// The same, but only for the solid scenery.
    template <class Visitor>
    void ForEachScenery(const btDbvtVolume& box, LayerMask layers, Visitor visit) const;
    std::optional<RaycastHit> RaycastScenery(Vec3 origin, Vec3 direction, float length, LayerMask layers) const;

private:
    struct Joint {
        RagdollJoint* owner;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    template <class Visitor>
    static void ForEachLeaf(const btDbvtNode* node, const btDbvtVolume& box, Visitor& visit);
    /// Whether a search of the box on these layers is offered the shape.
    static bool Offers(const ColliderShape& shape, const btDbvtVolume& box, LayerMask layers) {
        return layers.Has(shape.layer) && Intersect(shape.bounds, box);
    }
    static BodyState* FindBody(const SceneObject& object);

    void Place(ColliderShape& shape);
    void Lift(ColliderShape& shape);
    void RegisterScenery(ColliderShape& shape);
    void UnregisterScenery(ColliderShape& shape);
    void ReassembleBodies();
    void Connect(Joint& joint);
    void Disconnect(Joint& joint);
    void PreventTunnelling(BodyState& body) const;
    void FollowMovedShapes();
    void ReportCollisions();
    void ReportOverlaps(const ColliderShape& shape);
    static bool HoldsScenery(const btDbvtNode* node);

    btDefaultCollisionConfiguration configuration_;
    BodyAgainstMesh::Maker bodyAgainstMesh_{false}, meshAgainstBody_{true};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDbvt triggers_;
    WheelSolver wheelSolver_;
    ContactDispatcher contacts_;
    std::array<LayerMask, 32> matrix_;

    std::vector<ColliderShape*> pendingShapes_;
    std::vector<WheelCollider*> pendingWheels_;
    /// The triggers and the scenery that may move.
    std::vector<ColliderShape*> watched_;
    std::vector<BodyState*> bodies_;
    /// Those in Bullet's world, parents before children.
    std::vector<BodyState*> live_;
    std::vector<Joint> joints_;
    std::uint64_t nextId_ = 1;
    bool bodiesStale_ = false;
    /// The broad phase keeps what has moved lately, the bodies, in its first tree, and moves new scenery to its
    /// second after a few steps. Until then, a search has both trees to walk; afterwards the first holds nothing for
    /// it.
    bool movingScenery_ = false;
    /// Triggers have been added since the trigger tree was last built whole.
    bool triggersAdded_ = false;
    mutable SceneryIndex settled_;
};

template <class Visitor>
void PhysicsWorld::ForEachLeaf(const btDbvtNode* node, const btDbvtVolume& box, Visitor& visit) {
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isleaf()) return visit(node->data);
    ForEachLeaf(node->childs[0], box, visit);
    ForEachLeaf(node->childs[1], box, visit);
}

template <class Visitor>
void PhysicsWorld::ForEachScenery(const btDbvtVolume& box, LayerMask layers, Visitor visit) const {
    const auto offer = [&](const ColliderShape& shape) {
        if (Offers(shape, box, layers)) visit(shape);
    };
    const auto offerScenery = [&](void* leaf) {
        const auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf)->m_clientObject);
        if (!btRigidBody::upcast(&object)) offer(*static_cast<const ColliderShape*>(object.getUserPointer()));
    };
    if (movingScenery_) {
        for (const btDbvt& tree : broadphase_.m_sets) ForEachLeaf(tree.m_root, box, offerScenery);
    } else {
        if (!settled_.Knows()) settled_.Learn(broadphase_.m_sets[btDbvtBroadphase::FIXED_SET]);
        settled_.ForEach(box, offer);
    }
}

template <class Visitor>
void PhysicsWorld::ForEachSolid(const btDbvtVolume& box, LayerMask layers, Visitor visit) const {
    ForEachScenery(box, layers, visit);
    // The broad phase has the bodies where they were before the step.
    for (const BodyState* body : live_) {
        for (const ColliderShape* solid : body->solids) {
            if (Offers(*solid, box, layers)) visit(*solid);
        }
    }
}

/// The box around a segment, `margin` wider on each side.
inline btDbvtVolume BoundsOf(Vec3 from, Vec3 to, float margin = 0) {
    return btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - margin), ToBullet(glm::max(from, to) + margin));
}

}  // namespace kd
