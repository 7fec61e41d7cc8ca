#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

namespace kd {

class PhysicsWorld;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The solid colliders around a place, gathered once so that many short rays there are cheap.
/// Good until a collider is next disabled.
class Neighbourhood {
public:
    bool IsEmpty() const { return shapes_.empty(); }
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length) const;

private:
    friend class Physics;
    std::vector<const ColliderShape*> shapes_;
};

/// Moves the bodies, reports their contacts and answers casts. Reached as Shared<Physics>().
class Physics : public Facility {
public:
    Vec3 gravity{0, -9.81f, 0};

    Physics();
    ~Physics() override;

    /// Whether colliders on the two layers touch and trigger each other. At first all do.
    void SetLayersCollide(Layer a, Layer b, bool collide);
    bool LayersCollide(Layer a, Layer b) const;

    // Casts find the nearest solid collider, as of the last step. They miss one that they start inside.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All());
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                         LayerMask layers = LayerMask::All());
    /// Refills `found` with what lies within `reach` of `center`, leaving out the colliders of `except`.
    void Gather(Neighbourhood& found, Vec3 center, float reach, LayerMask layers, const RigidBody* except = nullptr);

    void BeginPhysicsStep() override;
    void Simulate(float step) override;
    void Interpolate(float fraction) override;

    /// For the physics components.
    PhysicsWorld& Simulation() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace kd
