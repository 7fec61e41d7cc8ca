/*
 * Keeps track of which colliders, bodies, wheels and joints take part in the simulation. Adding a
 * component mostly queues it or marks bodies stale; Settle then places the queued shapes, hands
 * wheels to their bodies and reassembles stale bodies once, connecting joints last. Place makes a
 * shape part of a body, a trigger or scenery, and Lift undoes whichever it was. A body must go
 * through Withdraw before its shapes change, which takes it out of Bullet until the next Settle.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/RagdollJoint.h"

// Which components are in the simulation. PhysicsWorldStep.cpp moves them.

namespace kd {
namespace {

// A root has depth 0, its grandchild 2.
int Depth(const SceneObject& object) {
    return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    matrix_.fill(LayerMask::All());
    // Gravity arrives with each step instead, so Bullet must add none of its own.
    bullet_.setGravity(btVector3(0, 0, 0));
    bullet_.getPairCache()->setOverlapFilterCallback(this);
    // The grid is the only shape of its type.
    dispatcher_.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, FAST_CONCAVE_MESH_PROXYTYPE, &bodyAgainstMesh_);
    // Bullet looks the pair up by the types in order, so both orders are registered.
    dispatcher_.registerCollisionCreateFunc(FAST_CONCAVE_MESH_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &meshAgainstBody_);
}

BodyState* PhysicsWorld::FindBody(const SceneObject& object) {
    const RigidBody* body = object.FindInParents<RigidBody>();
    // A body that has not been added, or has been removed, has no state and counts as none.
    return body ? body->state_.get() : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    auto shape = std::make_unique<ColliderShape>();
    const Vec3 scale = collider.Object().WorldScale();
    shape->collider = &collider;
    shape->id = nextId_++;
    shape->isTrigger = collider.isTrigger;
    shape->inObject.setOrigin(ToBullet(collider.center * scale));
    // The scale is built into the geometry, as Bullet's transforms carry none. Its absolute value
    // keeps sizes positive for a mirrored object.
    collider.BuildShape(*shape, glm::abs(scale));
    if (!shape->geometry) return;
    pendingShapes_.push_back(shape.get());
    collider.shape_ = std::move(shape);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.shape_) return;
    // The queue holds bare pointers to shapes owned by their colliders, so the shape must leave it
    // before it is destroyed. Lifting one that was still waiting does nothing.
    std::erase(pendingShapes_, collider.shape_.get());
    Lift(*collider.shape_);
    collider.shape_.reset();
}

void PhysicsWorld::Add(RigidBody& body) {
    body.state_ = std::make_unique<BodyState>(body);
    bodies_.push_back(body.state_.get());
    bodiesStale_ = true;
    // Colliders that were scenery, or another body's, until now.
    for (Collider* collider : body.Object().FindAllInChildren<Collider>()) {
        ColliderShape* shape = collider->shape_.get();
        // A shape already waiting will find the new body when placed; queued twice, it would be
        // placed twice.
        if (!shape || std::ranges::count(pendingShapes_, shape) > 0) continue;
        Lift(*shape);
        pendingShapes_.push_back(shape);
    }
}

void PhysicsWorld::Remove(RigidBody& body) {
    BodyState& state = *body.state_;
    Withdraw(state);
    // A copy, because Lift erases from the body's solids and from the watched list as the loop
    // runs. The body's triggers are found in the watched list, as they are not among its solids.
    std::vector<ColliderShape*> orphans = state.solids;
    std::ranges::copy_if(watched_, std::back_inserter(orphans),
                         [&](const auto* shape) { return shape->body == &state; });
    for (ColliderShape* shape : orphans) {
        Lift(*shape);
        pendingShapes_.push_back(shape);
    }
    // The wheels wait again, and join another body if one is found above them.
    pendingWheels_.insert(pendingWheels_.end(), state.wheels.begin(), state.wheels.end());
    std::erase(bodies_, &state);
    body.state_.reset();
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    pendingWheels_.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    std::erase(pendingWheels_, &wheel);
    for (BodyState* body : bodies_) std::erase(body->wheels, &wheel);
}

void PhysicsWorld::Add(RagdollJoint& joint) {
    joints_.push_back({&joint});
    bodiesStale_ = true;
}

void PhysicsWorld::Remove(RagdollJoint& joint) {
    const auto found = std::ranges::find(joints_, &joint, &Joint::owner);
    Disconnect(*found);
    joints_.erase(found);
}

void PhysicsWorld::Withdraw(BodyState& body) {
    // Marked even when the body is not live, so that it is still reassembled. When three of its
    // colliders are lifted in turn, the first call takes it out of Bullet and the next two just
    // mark it.
    body.stale = bodiesStale_ = true;
    if (!std::exchange(body.live, false)) return;
    for (Joint& joint : joints_) {
        const btTypedConstraint* link = joint.constraint.get();
        // Constraints refer to their bodies, so they go before the body does.
        if (link && (&link->getRigidBodyA() == &body.bullet || &link->getRigidBodyB() == &body.bullet))
            Disconnect(joint);
    }
    bullet_.removeRigidBody(&body.bullet);
    std::erase(live_, &body);
}

void PhysicsWorld::Settle() {
    if (!pendingShapes_.empty()) {
        for (ColliderShape* shape : std::exchange(pendingShapes_, {})) Place(*shape);
    }
    // A wheel with no body above it stays in the queue and is tried again at the next call.
    std::erase_if(pendingWheels_, [](WheelCollider* wheel) {
        BodyState* body = FindBody(wheel->Object());
        if (body) body->wheels.push_back(wheel);
        return body != nullptr;
    });
    if (bodiesStale_) ReassembleBodies();
}

void PhysicsWorld::Place(ColliderShape& shape) {
    const SceneObject& object = shape.collider->Object();
    // A concave mesh is not given to a body, even below one: it becomes scenery or a trigger.
    shape.body = shape.geometry->isConvex() ? FindBody(object) : nullptr;
    if (shape.body && !shape.isTrigger) {
        Withdraw(*shape.body);
        shape.body->solids.push_back(&shape);
        return;
    }
    // A version that differs from the object's makes FollowObject take the pose, so that the
    // bounds are ready for the tree or the broad phase. At version 0 the unsigned subtraction
    // wraps round and still differs.
    shape.poseVersion = object.PoseVersion() - 1;
    shape.FollowObject();
    if (shape.isTrigger) {
        shape.triggerNode = triggers_.insert(shape.bounds, &shape);
        triggersAdded_ = true;
    } else {
        RegisterScenery(shape);
    }
    // Solids of a body have returned by now, so a shape with a body here is a trigger that moves
    // with it.
    if (shape.body || !shape.collider->isStatic) watched_.push_back(&shape);
}

void PhysicsWorld::Lift(ColliderShape& shape) {
    std::erase(watched_, &shape);
    if (shape.triggerNode) triggers_.remove(std::exchange(shape.triggerNode, nullptr));
    if (shape.scenery) UnregisterScenery(shape);
    BodyState* body = std::exchange(shape.body, nullptr);
    if (body && !shape.isTrigger) {
        Withdraw(*body);
        body->compound.removeChildShape(shape.geometry.get());
        std::erase(body->solids, &shape);
    }
}

void PhysicsWorld::RegisterScenery(ColliderShape& shape) {
    shape.scenery = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *shape.scenery;
    object.setUserPointer(&shape);
    // Bullet finds a body's contacts with a mesh by a search of its triangles, which the grid answers alike.
    object.setCollisionShape(shape.grid ? static_cast<btCollisionShape*>(shape.grid.get()) : shape.geometry.get());
    object.setWorldTransform(shape.inWorld);
    // Bullet skips a pair in which neither object is active, so scenery at rest against a sleeping
    // body costs no narrow phase.
    object.forceActivationState(ISLAND_SLEEPING);
    shape.ApplyMaterialTo(object);
    movingScenery_ = true;
    settled_.Forget();
    // The zero group and mask go unread, since the filter callback set in the constructor decides
    // the pairs.
    object.setBroadphaseHandle(broadphase_.createProxy(shape.bounds.Mins(), shape.bounds.Maxs(),
                                                       shape.geometry->getShapeType(), &object, 0, 0, &dispatcher_));
}

void PhysicsWorld::UnregisterScenery(ColliderShape& shape) {
    settled_.Forget();
    // The proxy points to the object and may be in cached pairs, so it goes first.
    broadphase_.destroyProxy(shape.scenery->getBroadphaseHandle(), &dispatcher_);
    shape.scenery.reset();
}

void PhysicsWorld::ReassembleBodies() {
    bodiesStale_ = false;
    for (BodyState* body : bodies_) {
        if (!std::exchange(body->stale, false)) continue;
        body->Assemble();
        // A body that is not dynamic and has no solids has nothing to collide with and stays out
        // of Bullet.
        body->live = body->dynamic || !body->solids.empty();
        if (!body->live) continue;
        bullet_.addRigidBody(&body->bullet);
        live_.push_back(body);
    }
    // Parents come before their children; bodies of equal depth keep their order.
    std::ranges::stable_sort(live_, {}, [](const BodyState* body) { return Depth(body->owner.Object()); });
    for (Joint& joint : joints_) {
        // Covers joints that Withdraw disconnected as well as those that could not be connected
        // earlier.
        if (!joint.constraint) Connect(joint);
    }
}

void PhysicsWorld::Connect(Joint& joint) {
    const RagdollJoint& owner = *joint.owner;
    BodyState* limb = FindBody(owner.Object());
    BodyState* base = owner.connectedBody ? owner.connectedBody->state_.get() : nullptr;
    if (!limb || !base || !limb->dynamic || !base->dynamic) return;

    // The limb's origin in the base's axes, measured from the base's centre of mass as Bullet
    // expects. With an unturned base centred at (0, 1, 0) and a limb at (0, 1.5, 0), it is (0,
    // 0.5, 0).
    const Vec3 anchor = glm::conjugate(base->pose.rotation) * (limb->pose.position - base->WorldCenterOfMass());
    // Bullet measures the turn of its first body against its second.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(limb->bullet, base->bullet,
                                                                       ToBullet(-limb->owner.centerOfMass, NoRotation),
                                                                       ToBullet(anchor, owner.restRotation_));
    // The linear limits keep Bullet's default of zero, which locks the two anchors together; the
    // turn alone is free, within these limits.
    constraint->setAngularLowerLimit(ToBullet(owner.lowLimit * DegToRad));
    constraint->setAngularUpperLimit(ToBullet(owner.highLimit * DegToRad));
    // True stops the two linked bodies from colliding with each other.
    bullet_.addConstraint(constraint.get(), true);
    joint.constraint = std::move(constraint);
}

void PhysicsWorld::Disconnect(Joint& joint) {
    if (joint.constraint) bullet_.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Both rows are written, so the matrix stays symmetric and a lookup may take the layers in
    // either order.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        std::uint32_t& bits = matrix_[int(row)].bits;
        bits = collide ? bits | LayerMask{column}.bits : bits & ~LayerMask{column}.bits;
    }
    // The broad phase asks the matrix only when a pair first comes near.
    while (!live_.empty()) Withdraw(*live_.back());
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto describe = [](const btBroadphaseProxy* proxy) -> std::pair<const BodyState*, Layer> {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // What is not a rigid body is scenery, whose user pointer holds its shape rather than a
        // body's state.
        if (!btRigidBody::upcast(object))
            return {nullptr, static_cast<ColliderShape*>(object->getUserPointer())->layer};
        const auto* body = static_cast<const BodyState*>(object->getUserPointer());
        return {body, body->layer};
    };
    const auto [first, firstLayer] = describe(a);
    const auto [second, secondLayer] = describe(b);
    if (!(first && first->dynamic) && !(second && second->dynamic)) return false;
    // Parts of one assembly pass through each other; two bodies without an assembly do not count
    // as sharing one.
    if (first && second && first->owner.assembly && first->owner.assembly == second->owner.assembly) return false;
    return LayersTouching(firstLayer).Has(secondLayer);
}

}  // namespace kd
