#pragma once

#include <vector>

#include "platform/physics/WheelCollider.h"

namespace kd {

class PhysicsWorld;
struct BodyState;

/// Applies the suspension and the tyres of one body's wheels to its velocity, ahead of Bullet's own step.
class WheelSolver {
public:
    void Solve(const PhysicsWorld& world, BodyState& body, float gravity, float dt);

private:
    /// One direction of a tyre's contact patch.
    struct Axis {
        Vec3 direction{0};
        Vec3 point{0};  // where it acts on the body
        Vec3 lever{0};  // from the body's centre of mass, which stays put while the tyres are solved
        float inverseMass = 0;
        float impulse = 0;  // so far in this step
    };
    struct Tyre {
        WheelCollider* wheel = nullptr;
        Vec3 hub{0};
        float load = 0;  // the weight that it carries at rest, N
        float inertia = 0;
        float brakeImpulse = 0;
        float springImpulse = 0;
        Axis forward;
        Axis sideways;
    };

    void ShareWeight(const BodyState& body, float gravity);
    static void FindGround(const PhysicsWorld& world, const BodyState& body, Tyre& tyre, float dt);
    /// True when the brake holds the wheel still.
    static bool Brake(Tyre& tyre, float dt);
    static void Grip(BodyState& body, Tyre& tyre, float dt);

    std::vector<Tyre> tyres_;
};

}  // namespace kd
