#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Physics.h"

namespace kd {

class BikeControl;

/// Where a bike's sensors sit, and what they see.
class BikeAIElements : public Component {
public:
    LayerMask obsticleLayers;
    Ref<SceneObject> sensorOrigion;
    std::vector<Ref<SceneObject>> sensorMiddle;
    Ref<SceneObject> sensorBack;
};

/// Feels around a computer-driven bike with short rays, each physics step.
class AISensorHandler : public Component {
public:
    struct RayCast {
        float RaycastAngle = 0;  // about the bike's up axis; 0 is straight ahead
        float RaycastLength = 0;
        Ref<SceneObject> OriginTransform;
        Quat turn = NoRotation;  // by RaycastAngle, worked out as the rays are built
    };

    float raycastLength = 5;
    float raycastAngle = 20;
    Ref<kd::BikeAIElements> BikeAIElements;
    LayerMask obsticleLayers;
    Ref<SceneObject> sensorOrigion;
    std::vector<Ref<SceneObject>> sensorMiddle;
    Ref<SceneObject> sensorBack;
    std::vector<RayCast> frontRays;
    std::vector<RayCast> LeftRays;
    std::vector<RayCast> RightRays;
    std::vector<RayCast> BackRays;
    Ref<SceneObject> Obstacle;
    bool ObsticleInSight = false;
    Ref<BikeControl> bike_controller;
    bool ObsticleDirectionIsLeft = false;
    bool ObsticleDirectionIsRight = false;
    Quat ObsticleAngle = NoRotation;
    bool ObsticleInFront = false;
    bool ObsticleInBack = false;
    bool CollidedWithEnvironment = false;

    // Room for finer sensing, which the driver does not use.
    std::vector<RayCast> LeftForwardRays, RightForwardRays, LeftBackRays, RightBackRays;
    bool ObsticleAhead = false;
    bool ignoreWaypointNow = false;

    void AssignAIElements(kd::BikeAIElements& elements) { BikeAIElements = elements; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void BuildRays();
    /// The object that the ray meets, if any. A `heading` of -1 casts it backwards.
    SceneObject* Cast(const RayCast& ray, float heading = 1) const;
    void SenseFront();
    bool SenseSide(const std::vector<RayCast>& rays);

    Neighbourhood nearby_;
    float reach_ = 0;             // of the longest ray, from the bike's origin
    Quat rotation_ = NoRotation;  // the bike's, in this step
};

}  // namespace kd
