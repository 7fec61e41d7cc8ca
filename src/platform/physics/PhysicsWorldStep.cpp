#include "platform/physics/PhysicsWorld.h"

namespace kd {
namespace {

/// Solids nearer than this count as touching, so that a resting contact does not come and go.
constexpr float TouchDistance = 0.01f;

const ColliderShape& ShapeOf(const btCollisionObject& object, int childIndex) {
    if (!btRigidBody::upcast(&object)) return *static_cast<const ColliderShape*>(object.getUserPointer());
    const auto& solids = static_cast<const BodyState*>(object.getUserPointer())->solids;
    return *solids[Clamp(childIndex, 0, int(solids.size()) - 1)];
}

/// Whether every leaf has a box of a size that can be measured.
bool IsBounded(const btDbvtNode* node) {
    constexpr float Largest = 1e6f;  // metres
    if (!node->isleaf()) return IsBounded(node->childs[0]) && IsBounded(node->childs[1]);
    const btVector3 extent = node->volume.Extents();
    return std::max({extent.x(), extent.y(), extent.z()}) < Largest;
}

}  // namespace

void PhysicsWorld::RestorePoses() {
    Settle();
    // All are looked at first, since showing a parent moves its children.
    for (BodyState* body : live_) body->NoticeTeleport();
    for (BodyState* body : live_) {
        if (body->dynamic) body->Show(body->pose);
    }
}

void PhysicsWorld::Interpolate(float fraction) {
    Settle();
    for (BodyState* body : live_) body->NoticeTeleport();
    for (BodyState* body : live_) {
        if (!body->dynamic) continue;
        body->Show({Lerp(body->previousPose.position, body->pose.position, fraction),
                    Lerp(body->previousPose.rotation, body->pose.rotation, fraction)});
    }
}

void PhysicsWorld::Step(Vec3 gravity, float dt) {
    for (int i = int(live_.size()) - 1; i >= 0; --i) {
        BodyState& body = *live_[i];
        if (!body.solids.empty() && body.solids.front()->collider->Object().layer != body.layer) Withdraw(body);
    }
    Settle();
    if (live_.empty() && watched_.empty()) return contacts_.Deliver();
    FollowMovedShapes();

    for (BodyState* body : live_) {
        body->NoticeTeleport();
        if (body->dynamic) {
            body->approachVelocity = body->owner.velocity;
            body->Accelerate(gravity, dt);
            if (!body->wheels.empty()) wheelSolver_.Solve(*this, *body, glm::length(gravity), dt);
        }
        body->WriteToBullet();
    }
    btDbvt& settled = broadphase_.m_sets[btDbvtBroadphase::FIXED_SET];
    const int reshaping = broadphase_.m_fixedleft;
    const auto [path, leaves] = std::pair(settled.m_opath, settled.m_leaves);
    bullet_.stepSimulation(dt, 0);
    // Scenery that comes to rest goes into the settled tree a leaf at a time, which leaves that tree lopsided, and the
    // broad phase would spend seconds reshaping it. Built again whole, it is searched several times faster by every
    // body that moves. Bullet's rebuild compares the sizes of merged boxes, which a plane's endless box would spoil.
    if (broadphase_.m_fixedleft > 0 && settled.m_root && IsBounded(settled.m_root)) {
        settled.optimizeTopDown();
        broadphase_.m_fixedleft = 0;
        settled_.Forget();
    }
    if (movingScenery_) movingScenery_ = HoldsScenery(broadphase_.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root);
    // Where it could not be built again whole, the broad phase reshapes its settled tree for a while after scenery
    // arrives in it, then leaves it be.
    if (reshaping > 0 || broadphase_.m_fixedleft > 0 || settled.m_opath != path || settled.m_leaves != leaves) {
        settled_.Forget();
    }
    for (BodyState* body : live_) {
        if (body->dynamic) {
            PreventTunnelling(*body);
            body->ReadFromBullet();
        }
        body->PlaceSolids();
    }
    FollowMovedShapes();

    ReportCollisions();
    // A circuit's triggers arrive one by one as it loads, which leaves their tree as lopsided as the scenery's.
    if (std::exchange(triggersAdded_, false) && triggers_.m_root && IsBounded(triggers_.m_root)) {
        triggers_.optimizeTopDown();
    }
    for (const BodyState* body : live_) {
        for (const ColliderShape* solid : body->solids) ReportOverlaps(*solid);
    }
    for (const ColliderShape* shape : watched_) {
        if (shape->body) ReportOverlaps(*shape);
    }
    contacts_.Deliver();
}

/// A mesh has no inside, so a body whose middle gets through it in one step would be pushed out on the far side.
/// Such a body keeps only its motion along the surface. One that stands on its wheels is in no danger.
void PhysicsWorld::PreventTunnelling(BodyState& body) const {
    if (body.solids.empty() || std::ranges::any_of(body.wheels, &WheelCollider::IsGrounded)) return;
    const Vec3 from = body.WorldCenterOfMass();
    btVector3& to = body.bullet.getWorldTransform().getOrigin();
    const Vec3 travel = FromBullet(to) - from;
    const float distance = glm::length(travel);
    if (distance < TouchDistance) return;
    const auto hit = RaycastScenery(from, travel / distance, distance + TouchDistance, LayersTouching(body.layer));
    if (!hit) return;
    to = ToBullet(from + ProjectOnPlane(travel, hit->normal));
    body.bullet.setLinearVelocity(ToBullet(ProjectOnPlane(FromBullet(body.bullet.getLinearVelocity()), hit->normal)));
}

void PhysicsWorld::FollowMovedShapes() {
    for (ColliderShape* shape : watched_) {
        if (!shape->FollowObject()) continue;
        if (shape->triggerNode) {
            triggers_.update(shape->triggerNode, shape->bounds);
        } else {
            UnregisterScenery(*shape);
            RegisterScenery(*shape);
        }
    }
}

bool PhysicsWorld::HoldsScenery(const btDbvtNode* node) {
    if (!node) return false;
    if (!node->isleaf()) return HoldsScenery(node->childs[0]) || HoldsScenery(node->childs[1]);
    return !btRigidBody::upcast(static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(node->data)->m_clientObject));
}

void PhysicsWorld::ReportCollisions() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
            contacts_.Report(ShapeOf(*manifold.getBody0(), point.m_index0),
                             ShapeOf(*manifold.getBody1(), point.m_index1), FromBullet(point.getPositionWorldOnB()),
                             FromBullet(point.m_normalWorldOnB));
            break;
        }
    }
}

/// `shape` is on a body. A solid looks for triggers; a trigger for solids as well.
void PhysicsWorld::ReportOverlaps(const ColliderShape& shape) {
    const LayerMask layers = LayersTouching(shape.layer);
    const auto test = [&](const ColliderShape& other) {
        if (other.body != shape.body && layers.Has(other.layer) && shape.Overlaps(other))
            contacts_.Report(shape, other);
    };
    const auto testTrigger = [&](void* leaf) { test(*static_cast<const ColliderShape*>(leaf)); };
    ForEachLeaf(triggers_.m_root, shape.bounds, testTrigger);
    if (shape.isTrigger) ForEachSolid(shape.bounds, layers, test);
}

std::optional<RaycastHit> PhysicsWorld::RaycastScenery(Vec3 origin, Vec3 direction, float length,
                                                       LayerMask layers) const {
    std::optional<RaycastHit> nearest;
    ForEachScenery(BoundsOf(origin, origin + direction * length), layers,
                   [&](const ColliderShape& shape) { shape.Raycast(origin, direction, length, nearest); });
    return nearest;
}

}  // namespace kd
