#pragma once

#include "platform/scene/Component.h"

namespace kd {

class MotorController;

/// The inputs of a driver that the sensors write.
class IDriveSensor {
public:
    virtual float& RaySteerInput() = 0;
    /// The share by which the throttle opens more slowly.
    virtual float& RayAccelerationInput() = 0;

protected:
    ~IDriveSensor() = default;
};

/// The older computer rider's feelers: rays that steer it away from whatever they hit.
class SensorManager : public Component {
public:
    struct RayCast {
        float angle = 0;  // positive to the right
        float length = 0;
        Ref<SceneObject> origin;
    };

    float raycastLength = 5;
    float raycastAngle = 20;
    LayerMask obsticleLayers = LayerMask::All();
    Ref<SceneObject> sensorOrigion;
    Ref<SceneObject> sensorMiddle;

    /// The first points straight ahead.
    std::vector<RayCast> raycasts;
    /// A ray hit something in the last step.
    bool casted = false;
    /// The rays were cast in the last step.
    bool raycasting = false;
    float raySteerInput = 0;
    float rayAccelerationInput = 0;
    IDriveSensor* driveSteerSensor = nullptr;
    Ref<MotorController> motorController;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// From 0 at the ray's tip to 1 at its origin, and negative for a ray to the left.
    float Nearness(const RayCast& ray);
};

}  // namespace kd
