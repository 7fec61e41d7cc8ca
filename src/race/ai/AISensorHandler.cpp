/*
 * Builds a fan of rays once at the start, from the sensors that BikeAIElements holds, so that must
 * be assigned by then. Each physics step gathers the colliders around the bike a single time,
 * casts all the rays against that set, and leaves the results in public flags for the driver to
 * read. Manual braking does not go through the flags: it is applied to the bike during the casts.
 */
#include "race/ai/AISensorHandler.h"

#include "bike/BikeControl.h"
#include "foundation/GameLayers.h"

namespace kd {

void AISensorHandler::OnStart() {
    bike_controller = Object().Get<BikeControl>();
    obsticleLayers = BikeAIElements->obsticleLayers;
    sensorOrigion = BikeAIElements->sensorOrigion;
    sensorMiddle = BikeAIElements->sensorMiddle;
    sensorBack = BikeAIElements->sensorBack;
    BuildRays();
}

void AISensorHandler::BuildRays() {
    // With the default angle of 20 and length of 5, the wide pair stands at 28 degrees and is 4
    // long, the narrow pair at 13 degrees and 4.8 long, and the middle ray is 6.25 long.
    const float wide = std::floor(raycastAngle / 0.7f);
    const float narrow = std::floor(raycastAngle / 1.5f);
    const float wideLength = raycastLength / 1.25f;
    frontRays = {{0, raycastLength * 1.25f, sensorOrigion},
                 {wide, wideLength, sensorOrigion},
                 {-wide, wideLength, sensorOrigion},
                 {narrow, wideLength * 1.2f, sensorOrigion},
                 {-narrow, wideLength * 1.2f, sensorOrigion}};
    BackRays = {{0, raycastLength, sensorBack}};
    for (const Ref<SceneObject>& sensor : sensorMiddle) {
        LeftRays.push_back({-90, raycastLength / 2.5f, sensor});
        RightRays.push_back({90, raycastLength / 2.5f, sensor});
    }
    for (auto* rays : {&frontRays, &BackRays, &LeftRays, &RightRays}) {
        for (RayCast& ray : *rays) {
            ray.turn = AngleAxis(ray.RaycastAngle, WorldUp);
            // Sensor offset plus ray length bounds how far a ray's tip can be from the bike,
            // whichever way it points. A smaller radius would leave out colliders that a ray could
            // still meet. It is measured once, so the sensors must keep their distance from the
            // bike.
            const float offset = glm::distance(ray.OriginTransform->Position(), Object().Position());
            reach_ = std::max(reach_, offset + ray.RaycastLength);
        }
    }
}

void AISensorHandler::OnPhysicsStep() {
    const BikeControl& bike = *bike_controller;
    // The flags keep their last values while this returns early.
    if (!bike.RaceStarted || !bike.isAIPlayer) return;
    Shared<Physics>().Gather(nearby_, Object().Position(), reach_, obsticleLayers, &bike.GetRigidbody());
    rotation_ = Object().Rotation();

    SenseFront();
    // The back ray is stored at angle 0, so the heading of -1 is what points it behind the bike.
    ObsticleInBack = std::ranges::any_of(BackRays, [&](const RayCast& ray) { return Cast(ray, -1) != nullptr; });
    ObsticleDirectionIsLeft = SenseSide(LeftRays);
    ObsticleDirectionIsRight = SenseSide(RightRays);
    // An obstacle behind does not count as being in sight.
    ObsticleInSight = ObsticleInFront || ObsticleDirectionIsLeft || ObsticleDirectionIsRight;
}

SceneObject* AISensorHandler::Cast(const RayCast& ray, float heading) const {
    if (nearby_.IsEmpty()) return nullptr;
    // The ray's own turn is applied first and the bike's rotation after it, so the fan leans and
    // pitches with the bike.
    const Vec3 direction = rotation_ * ray.turn * WorldForward * heading;
    const auto hit = nearby_.Raycast(ray.OriginTransform->Position(), direction, ray.RaycastLength);
    return hit ? &hit->collider->Object() : nullptr;
}

void AISensorHandler::SenseFront() {
    // Cleared so that an obstacle from an earlier step does not outlive it.
    Obstacle = nullptr;
    for (const RayCast& ray : frontRays) {
        SceneObject* seen = Cast(ray);
        bike_controller->ApplyManualBrake(seen && seen->tag == tags::Player);
        if (!seen) continue;
        ObsticleAngle = AngleAxis(ray.RaycastAngle, Object().Up());
        Obstacle = seen;
    }
    ObsticleInFront = bool(Obstacle);
    CollidedWithEnvironment = Obstacle && Obstacle->tag == tags::Fence;
}

bool AISensorHandler::SenseSide(const std::vector<RayCast>& rays) {
    bool blocked = false;
    for (const RayCast& ray : rays) {
        const SceneObject* seen = Cast(ray);
        // A hit on an object with some other tag changes neither the result nor the brake.
        if (!seen) {
            bike_controller->ApplyManualBrake(false);
        } else if (seen->tag == tags::AIPlayer || seen->tag == tags::Player || seen->tag == tags::Fence) {
            blocked = true;
            bike_controller->ApplyManualBrake(seen->tag == tags::Player);
        }
    }
    return blocked;
}

}  // namespace kd
