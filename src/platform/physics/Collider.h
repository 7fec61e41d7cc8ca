#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace kd {

class RigidBody;
struct ColliderShape;
struct MeshData;

/// How a surface rubs and bounces. In a contact the two frictions multiply, and so do the two bounces.
struct PhysicMaterial {
    float friction = 0.7f;
    float bounciness = 0;
};

/// A shape that is solid or, as a trigger, reports what overlaps it. It moves with the nearest RigidBody at or above
/// its object, and is scenery when there is none. Its fields and its object's scale are read when it is enabled.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// A promise that this scenery keeps its pose and layer while it is enabled, so that it costs nothing a step.
    bool isStatic = false;
    Vec3 center{0};
    /// May be shared, and a body's may be changed at any time. Null is the default material.
    std::shared_ptr<PhysicMaterial> material;

    Collider();
    ~Collider() override;

    RigidBody* AttachedBody() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    virtual void BuildShape(ColliderShape& shape, Vec3 scale) const = 0;

    std::unique_ptr<ColliderShape> shape_;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    /// The radius of the edges, which lets a box slide past corners.
    float rounding = 0;

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Vec3 axis{0, 1, 0};

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;
};

/// Triangles, for scenery only.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds the mesh's triangles to those already here.
    void Append(const MeshData& mesh);

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;
};

/// Endless ground through `center` that faces along its object's up axis, for scenery only.
class PlaneCollider : public Collider {
private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Collider& collider;  // the other one
    /// The object of the other collider's body, or its own when it is scenery.
    SceneObject& object;
    Vec3 point;
    Vec3 normal;            // away from the other collider
    Vec3 relativeVelocity;  // of the other, before the contact
};

}  // namespace kd
