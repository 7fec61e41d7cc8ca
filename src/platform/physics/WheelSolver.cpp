#include "platform/physics/WheelSolver.h"

#include "platform/physics/PhysicsWorld.h"

namespace kd {
namespace {

constexpr int Iterations = 4;
/// Below this speed, in m/s, a tyre sticks to the ground, so that nothing creeps down a slope.
constexpr float StickSpeed = 0.3f;
// Slip is a sliding speed over the rolling speed, which is kept within these, in m/s. The first keeps slip finite at
// rest; the second, for sideways slip only, keeps a fast vehicle from floating.
constexpr float LeastSlipSpeed = 3;
constexpr float MostSidewaysSlipSpeed = 12;
/// How much stiffer the spring is beyond the end of its travel.
constexpr float BumpStop = 3;

/// The impulse that a tyre gives over the whole step, when `sliding` m/s are left after `impulse` so far.
/// The force is taken as proportional to the sliding speed at the END of the step, J = k u', which is stable however
/// stiff the tyre is. With u' = u - (J - impulse) w, that is J = k (u + impulse w) / (1 + k w).
float GripImpulse(const WheelFrictionCurve& curve, float unitImpulse, float sliding, float slipSpeed, float impulse,
                  float inverseMass, bool sticks) {
    const float unopposed = sliding + impulse * inverseMass;
    const float speed = std::max(std::abs(sliding), 1e-3f);
    const float k = unitImpulse * curve.Evaluate(speed / slipSpeed) / speed;
    const float most = unitImpulse * curve.stiffness * std::max(curve.extremumValue, curve.asymptoteValue);
    return Clamp(sticks ? unopposed / inverseMass : k * unopposed / (1 + k * inverseMass), -most, most);
}

}  // namespace

void WheelSolver::Solve(const PhysicsWorld& world, BodyState& body, float gravity, float dt) {
    tyres_.clear();
    for (WheelCollider* wheel : body.wheels) {
        const float inertia = wheel->mass * wheel->radius * wheel->radius / 2;
        tyres_.push_back({.wheel = wheel, .hub = wheel->Object().Position(), .inertia = inertia});
        wheel->spin_ += wheel->motorTorque / inertia * dt;
    }
    ShareWeight(body, gravity);
    for (Tyre& tyre : tyres_) FindGround(world, body, tyre, dt);
    for (const Tyre& tyre : tyres_) {
        if (const auto& hit = tyre.wheel->hit_) body.ApplyImpulse(hit->normal * tyre.springImpulse, hit->point);
    }
    for (int i = 0; i < Iterations; ++i) {
        for (Tyre& tyre : tyres_) {
            if (tyre.wheel->hit_) Grip(body, tyre, dt);
        }
    }
    for (Tyre& tyre : tyres_) Brake(tyre, dt);
}

/// The nearer a wheel is to the centre of mass, the more it carries: for two wheels, exactly the lever rule.
void WheelSolver::ShareWeight(const BodyState& body, float gravity) {
    const Vec3 up = body.pose.rotation * WorldUp;
    float total = 0;
    for (Tyre& tyre : tyres_) {
        tyre.load = 1 / std::max(glm::length(ProjectOnPlane(tyre.hub - body.WorldCenterOfMass(), up)), 0.01f);
        total += tyre.load;
    }
    for (Tyre& tyre : tyres_) tyre.load *= body.owner.mass * gravity / total;
}

void WheelSolver::FindGround(const PhysicsWorld& world, const BodyState& body, Tyre& tyre, float dt) {
    WheelCollider& wheel = *tyre.wheel;
    const Quat rotation = wheel.Object().Rotation();
    const Vec3 up = rotation * WorldUp;
    const float halfTravel = wheel.suspensionDistance / 2;
    const auto ground = world.RaycastScenery(tyre.hub + up * halfTravel, -up, wheel.suspensionDistance + wheel.radius,
                                             world.LayersTouching(wheel.Object().layer));
    if (!ground) return wheel.hit_.reset();
    wheel.hit_ = WheelHit{ground->collider, ground->point, ground->normal};

    const float compression = halfTravel + wheel.radius - ground->distance;
    const float squeeze = compression + BumpStop * std::max(compression - halfTravel, 0.0f);
    // The damper works on the speed from before this step's gravity, or it would carry part of the weight.
    const Vec3 pointVelocity = body.PointVelocity(ground->point) - body.owner.velocity + body.approachVelocity;
    const float force = tyre.load + wheel.suspensionSpring.spring * squeeze -
                        wheel.suspensionSpring.damper * glm::dot(pointVelocity, ground->normal);
    tyre.springImpulse = std::max(force, 0.0f) * dt;

    const Vec3 axle = rotation * AngleAxis(wheel.steerAngle, WorldUp) * WorldRight;
    tyre.forward.direction = Normalized(glm::cross(axle, ground->normal));
    tyre.sideways.direction = glm::cross(ground->normal, tyre.forward.direction);
    // Traction pushes at the axle. At the ground it would lever a vehicle up any wall that it is driven against.
    tyre.forward.point = ground->point + up * wheel.radius;
    tyre.sideways.point = ground->point;
    for (Axis* axis : {&tyre.forward, &tyre.sideways}) {
        axis->lever = axis->point - body.WorldCenterOfMass();
        axis->inverseMass = body.InverseMassAlong(axis->direction, axis->lever);
    }
}

bool WheelSolver::Brake(Tyre& tyre, float dt) {
    WheelCollider& wheel = *tyre.wheel;
    const float most = wheel.brakeTorque * wheel.brakeScale * dt;
    const float wanted = tyre.brakeImpulse - wheel.spin_ * tyre.inertia;
    const float impulse = Clamp(wanted, -most, most);
    wheel.spin_ += (impulse - tyre.brakeImpulse) / tyre.inertia;
    tyre.brakeImpulse = impulse;
    return std::abs(wanted) < most;
}

void WheelSolver::Grip(BodyState& body, Tyre& tyre, float dt) {
    WheelCollider& wheel = *tyre.wheel;
    WheelHit& hit = *wheel.hit_;
    const auto push = [&](Axis& axis, float impulse) {
        const float change = impulse - std::exchange(axis.impulse, impulse);
        body.ApplyImpulseAtLever(axis.direction * change, axis.lever);
        return change;
    };

    const bool locked = Brake(tyre, dt);
    const Vec3 velocity = body.VelocityAtLever(tyre.forward.lever);
    const bool sticks = glm::length(ProjectOnPlane(velocity, hit.normal)) < StickSpeed;
    const float rolling = glm::dot(velocity, tyre.forward.direction);
    const float slipSpeed = std::max(std::abs(rolling), LeastSlipSpeed);

    const float spinning = wheel.spin_ * wheel.radius - rolling;
    const float inverseMass = tyre.forward.inverseMass + (locked ? 0 : wheel.radius * wheel.radius / tyre.inertia);
    const float traction = GripImpulse(wheel.forwardFriction, wheel.forwardGrip * tyre.load * dt, spinning, slipSpeed,
                                       tyre.forward.impulse, inverseMass, sticks);
    wheel.spin_ -= push(tyre.forward, traction) * wheel.radius / tyre.inertia;
    hit.forwardSlip = spinning / slipSpeed;

    // The sideways axis acts at the hit.
    const float drifting = glm::dot(body.VelocityAtLever(tyre.sideways.lever), tyre.sideways.direction);
    const float driftSpeed = std::min(slipSpeed, MostSidewaysSlipSpeed);
    push(tyre.sideways, GripImpulse(wheel.sidewaysFriction, wheel.sidewaysGrip * tyre.load * dt, -drifting, driftSpeed,
                                    tyre.sideways.impulse, tyre.sideways.inverseMass, sticks));
    hit.sidewaysSlip = drifting / driftSpeed;
}

}  // namespace kd
