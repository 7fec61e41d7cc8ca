/*
 * Casts rays from the bike on each physics step and writes the resulting steering and throttle
 * corrections into the driver's IDriveSensor. OnStart lays out the rays, and Nearness turns each
 * one into a signed weight.
 */
#include "race/legacy/SensorManager.h"

#include "bike/legacy/MotorController.h"
#include "platform/physics/Physics.h"
#include "platform/render/DebugDraw.h"

namespace kd {
namespace {

constexpr float SideRayShortening = 1.7f;
constexpr float HitWeight = 0.31f;
constexpr float MostSteer = 0.6f;
constexpr float MostHoldBack = 0.3f;

}  // namespace

void SensorManager::OnStart() {
    motorController = Object().Get<MotorController>();
    driveSteerSensor = &Object().Get<IDriveSensor>();

    const float spread = std::floor(raycastAngle);
    raycasts.clear();
    // The straight ray must stay first: OnPhysicsStep takes it for the throttle and the rest for
    // steering.
    for (const float angle : {0.0f, spread, -spread}) raycasts.push_back({angle, raycastLength, sensorOrigion});
    if (Shared<GameplayData>().qualitySetting.CurrentQuality != Quality::Fantastic) return;
    // At the default length of 5, these side rays reach about 2.9.
    for (const float angle : {90, -90}) raycasts.push_back({angle, raycastLength / SideRayShortening, sensorMiddle});
}

void SensorManager::OnPhysicsStep() {
    raycasting = motorController->isDriving && !motorController->crashed;
    if (!raycasting) return;

    casted = false;
    float steer = 0;
    // Subtracting steers away from the hit: one halfway along a right-hand ray adds -0.155, a pull
    // to the left.
    for (std::size_t i = 1; i < raycasts.size(); ++i) steer -= Nearness(raycasts[i]) * HitWeight;
    driveSteerSensor->RaySteerInput() = raySteerInput = Clamp(steer, -MostSteer, MostSteer);
    driveSteerSensor->RayAccelerationInput() = rayAccelerationInput =
        Clamp(Nearness(raycasts.front()) * HitWeight, 0, MostHoldBack);
}

float SensorManager::Nearness(const RayCast& ray) {
    const Vec3 from = ray.origin->Position();
    const Vec3 direction = Object().TransformDirection(Euler(0, ray.angle, 0) * WorldForward);
    const auto hit = Shared<Physics>().Raycast(from, direction, ray.length, obsticleLayers);
    // Hits on the bike's own colliders count as seeing nothing.
    const bool sees = hit && !hit->collider->Object().IsWithin(Object());
    Shared<DebugDraw>().Ray(from, direction * ray.length, sees ? colors::Red : colors::White);
    if (!sees) return 0;
    casted = true;
    // On a left ray of length 5, a hit at distance 1 gives -0.8.
    return Lerp(Sign(ray.angle), 0, hit->distance / ray.length);
}

}  // namespace kd
