/*
 * Offers the simulation to the rest of the program, passing the work on to PhysicsWorld. Casts
 * first settle pending changes, then hand one running nearest hit from shape to shape among the
 * solids near the ray. A Neighbourhood borrows pointers to shapes and casts against them without
 * settling.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace kd {

std::optional<RaycastHit> Neighbourhood::Raycast(Vec3 origin, Vec3 direction, float length) const {
    std::optional<RaycastHit> nearest;
    direction = Normalized(direction);
    // Once a shape is hit at distance 4, the shapes after it are tested over 4 units instead of
    // the full length.
    for (const ColliderShape* shape : shapes_) shape->Raycast(origin, direction, length, nearest);
    return nearest;
}

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}
Physics::~Physics() = default;

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Skipped when nothing changes, since the world withdraws every live body to apply it.
    if (LayersCollide(a, b) != collide) world_->SetLayersCollide(a, b, collide);
}

bool Physics::LayersCollide(Layer a, Layer b) const {
    return world_->LayersTouching(a).Has(b);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    world_->Settle();
    std::optional<RaycastHit> nearest;
    // Distances are measured in units of this vector: unnormalised, a direction of length 2 would
    // reach twice as far.
    direction = Normalized(direction);
    world_->ForEachSolid(BoundsOf(origin, origin + direction * length), layers,
                         [&](const ColliderShape& shape) { shape.Raycast(origin, direction, length, nearest); });
    return nearest;
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                              LayerMask layers) {
    world_->Settle();
    std::optional<RaycastHit> nearest;
    direction = Normalized(direction);
    world_->ForEachSolid(
        BoundsOf(origin, origin + direction * length, radius), layers,
        [&](const ColliderShape& shape) { shape.SphereCast(origin, radius, direction, length, nearest); });
    return nearest;
}

void Physics::Gather(Neighbourhood& found, Vec3 center, float reach, LayerMask layers, const RigidBody* except) {
    world_->Settle();
    found.shapes_.clear();
    world_->ForEachSolid(BoundsOf(center, center, reach), layers, [&](const ColliderShape& shape) {
        // Scenery has no body and is kept whatever `except` is; a null `except` matches no owner,
        // so nothing is left out.
        if (!shape.body || &shape.body->owner != except) found.shapes_.push_back(&shape);
    });
}

void Physics::BeginPhysicsStep() {
    world_->RestorePoses();
}

void Physics::Simulate(float step) {
    world_->Step(gravity, step);
}

void Physics::Interpolate(float fraction) {
    world_->Interpolate(fraction);
}

}  // namespace kd
