/*
 * Simulates a bike as a ball, rb, that rolls over the ground, and a separate body, carBody, that
 * keeps a fixed offset from it and gives the heading. OnFrame reads the axes and eases the visible
 * parts. OnPhysicsStep works out carVelocity first, because friction and steering use it in the
 * same step, then steers and drives if there is ground below. In the air the body only eases back
 * upright.
 */
#include "bike/arcade/ArcadeBikeController.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/DebugDraw.h"

namespace kd {
namespace {

constexpr float FreeRollingSpin = 150;  // radians a second
constexpr float AxisThreshold = 0.1f;
constexpr float MovingSpeed = 1;  // m/s
constexpr float SkidSpeed = 10;   // m/s
constexpr float HandleLock = 20;
constexpr float GroundReach = 0.2f;
constexpr float CastMargin = 0.1f;

// The share of the way that each turn goes in a frame or a step.
constexpr float HandleEasing = 0.1f;
constexpr float TiltEasing = 0.02f;
constexpr float GroundEasing = 0.09f;
constexpr float AirEasing = 0.02f;

void EaseRotation(SceneObject& object, Quat target, float share) {
    object.SetLocalRotation(Slerp(object.LocalRotation(), target, share));
}

}  // namespace

void ArcadeBikeController::OnStart() {
    // The cap on spin also caps rolling speed: 150 radians a second on a ball of radius 0.5 is 75
    // m/s.
    if (movementMode == MovementMode::AngularVelocity) rb->maxAngularSpeed = FreeRollingSpin;
    rb->centerOfMass = Vec3(0);
    rb->assembly = carBody->assembly = Object();
    carBody->useGravity = false;
    // Kept in world axes, so the offset does not turn with the bike.
    bodyOffset_ = carBody->Position() - rb->Position();
}

void ArcadeBikeController::OnFrame() {
    horizontalInput = Shared<Input>().Axis("Horizontal");
    verticalInput = Shared<Input>().Axis("Vertical");
    MoveVisuals();
    UpdateSounds();
}

void ArcadeBikeController::MoveVisuals() {
    EaseRotation(*Handle, Euler(0, horizontalInput * HandleLock, 0), HandleEasing);
    for (const Ref<SceneObject>& wheel : Wheels) wheel->SetLocalRotation(rb->Object().LocalRotation());
    const float tilt = carVelocity.z > MovingSpeed ? BodyTilt * leanCurve.Evaluate(ForwardShare()) : 0;
    // A positive roll is to the left.
    EaseRotation(*BodyMesh, Euler(0, 0, -horizontalInput * tilt), TiltEasing);
}

void ArcadeBikeController::UpdateSounds() {
    if (engineSound) engineSound->pitch = Lerp(minPitch, MaxPitch, std::abs(ForwardShare()));
    if (SkidSound) SkidSound->mute = !IsSkidding();
}

void ArcadeBikeController::OnPhysicsStep() {
    // The inverse of the body's rotation takes the velocity into its own axes, z ahead and x
    // sideways: facing and moving along world x at 5 m/s gives z = 5.
    carVelocity = glm::conjugate(carBody->Rotation()) * rb->velocity;
    frictionMaterial->friction = frictionCurve.Evaluate(std::abs(carVelocity.x) / 100);

    if (const auto ground = Ground()) {
        Steer();
        Roll();
        AlignWith(ground->normal, GroundEasing);
    } else {
        AlignWith(WorldUp, AirEasing);
    }
    // The body goes where the ball goes, and makes up in this step for what it fell behind in the last.
    carBody->velocity = rb->velocity + (rb->Position() + bodyOffset_ - carBody->Position()) / Time::Delta();
}

void ArcadeBikeController::Steer() {
    // Throttle or movement is enough; a bike at rest without throttle cannot turn on the spot.
    if (std::abs(verticalInput) <= AxisThreshold && std::abs(carVelocity.z) <= MovingSpeed) return;
    const float strength = turn * 10 * turnCurve.Evaluate(glm::length(carVelocity) / MaxSpeed);
    carBody->AddTorque(WorldUp * (horizontalInput * Sign(carVelocity.z) * strength));
}

void ArcadeBikeController::Roll() {
    const bool braking = Shared<Input>().Axis("Jump") > AxisThreshold || Shared<Input>().Button("Jump");
    // Roll runs only on the ground, so a lock set there lasts through a jump until the next step
    // with ground below.
    rb->freezeRotation.x = braking;

    const float speed = verticalInput * MaxSpeed;
    if (movementMode == MovementMode::AngularVelocity) {
        // Rolling without slip needs speed / radius: 10 m/s on a ball of radius 0.5 is 20 radians
        // a second.
        const Vec3 spin = carBody->Rotation() * WorldRight * (speed / Radius());
        rb->angularVelocity = Lerp(rb->angularVelocity, spin, accelaration * Time::Delta());
    } else if (!braking) {
        const Vec3 velocity = carBody->Rotation() * WorldForward * speed;
        // The division by ten makes the same accelaration answer ten times more slowly here than
        // as spin.
        rb->velocity = Lerp(rb->velocity, velocity, accelaration / 10 * Time::Delta());
    }
}

void ArcadeBikeController::AlignWith(Vec3 up, float share) {
    const Quat now = carBody->Rotation();
    // Takes the shortest turn from the body's up to the wanted one, which adds no spin about that
    // axis.
    carBody->MoveRotation(Slerp(now, FromToRotation(now * WorldUp, up) * now, share));
}

float ArcadeBikeController::Radius() const {
    return rb->Object().Get<SphereCollider>().radius;
}

std::optional<RaycastHit> ArcadeBikeController::Ground() const {
    Physics& physics = Shared<Physics>();
    const float radius = Radius();
    // For a radius of 0.5 the length is 0.7: the ray ends 0.2 below the ball, and the wider
    // sphere, started 0.5 higher, ends 0.3 below it.
    const float length = radius + GroundReach;
    if (GroundCheck == GroundProbe::Ray) return physics.Raycast(rb->Position(), -WorldUp, length, drivableSurface);
    // From higher up, since a cast misses the ground that it starts in.
    return physics.SphereCast(rb->Position() + WorldUp * radius, radius + CastMargin, -WorldUp, length,
                              drivableSurface);
}

bool ArcadeBikeController::IsSkidding() const {
    return std::abs(carVelocity.x) > SkidSpeed && IsGrounded();
}

void ArcadeBikeController::DrawGizmos() const {
    DebugDraw& draw = Shared<DebugDraw>();
    const float radius = Radius();
    draw.Box(rb->Object().Position() - WorldUp * (radius + GroundReach / 2), {2 * radius, GroundReach, 2 * radius},
             colors::Yellow);

    const SceneObject& body = carBody->Object();
    if (const auto* box = body.Find<BoxCollider>()) {
        draw.Box(body.TransformPoint(box->center), box->size, colors::Red, body.Rotation());
    } else if (const auto* capsule = body.Find<CapsuleCollider>()) {
        // The height includes the round ends: at height 2 and radius 0.5 their centres lie 1 from
        // the middle.
        const Vec3 reach = capsule->axis * (capsule->height / 2 - capsule->radius);
        for (const Vec3 end : {capsule->center - reach, capsule->center + reach}) {
            draw.Sphere(body.TransformPoint(end), capsule->radius, colors::Red);
        }
    }
}

}  // namespace kd
