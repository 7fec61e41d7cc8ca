#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriangleGrid.h"

namespace kd {

struct BodyState;

/// What the simulation keeps of an enabled collider.
struct ColliderShape {
    Collider* collider = nullptr;
    /// In the order of enabling, which is the order in which contacts are delivered.
    std::uint64_t id = 0;
    bool isTrigger = false;
    Layer layer = Layer::Default;

    // A mesh's own copy of its triangles.
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    /// Only for a box.
    std::optional<Vec3> halfSize;
    /// Only for a mesh.
    std::unique_ptr<TriangleGrid> grid;

    btTransform inObject = btTransform::getIdentity();
    btTransform inWorld = btTransform::getIdentity();
    /// Its inverse, only for a mesh with a grid, whose casts use it.
    btTransform fromWorld = btTransform::getIdentity();
    btDbvtVolume bounds;
    std::uint32_t poseVersion = 0;

    BodyState* body = nullptr;
    /// Only for solid scenery.
    std::unique_ptr<btCollisionObject> scenery;
    /// Only for a trigger.
    btDbvtNode* triggerNode = nullptr;

    void MoveTo(const btTransform& pose);
    /// Takes the pose and the layer of the collider's object. False when neither has changed.
    bool FollowObject();
    void ApplyMaterialTo(btCollisionObject& object) const;

    bool Overlaps(const ColliderShape& other) const;
    /// Replaces `nearest` when this shape is hit before it. `direction` is a unit vector.
    void Raycast(Vec3 origin, Vec3 direction, float length, std::optional<RaycastHit>& nearest) const;
    void SphereCast(Vec3 origin, float radius, Vec3 direction, float length, std::optional<RaycastHit>& nearest) const;
};

}  // namespace kd
