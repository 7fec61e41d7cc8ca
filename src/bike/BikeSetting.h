#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Fields.h"
#include "platform/scene/SceneObject.h"

// What a bike's template gives its BikeControl: the tuning, and the parts of the model that the drive model moves.

namespace kd {

class AudioClip;
class Light;
class ParticleSystem;

/// One kind of ground, known by its colliders' tag.
struct HitGround {
    std::string tag = "street";
    /// Riding on it raises dust.
    bool grounded = false;
    std::shared_ptr<const AudioClip> brakeSound;
    std::shared_ptr<const AudioClip> groundSound;
    Color brakeColor;

    KD_FIELDS(tag, grounded, brakeColor)
};

struct BikeSetting {
    static constexpr int GearCount = 7;  // gear 0 is reverse
    using GearTable = std::array<float, GearCount>;

    /// Entries 0 and 3 are the track's own surfaces; the others slow a bike down.
    std::vector<HitGround> hitGround;
    Ref<SceneObject> bikerMan;
    Ref<SceneObject> MainBody;   // leans
    Ref<SceneObject> bikeSteer;  // the handlebar
    Ref<SceneObject> bikeMesh;   // rears up in a wheelie
    std::vector<Ref<SceneObject>> cameraSwitchView;

    float maxWheelie = 40;
    float speedWheelie = 30;
    float slipBrake = 3;
    float springs = 35000;
    float dampers = 4000;
    float bikePower = 120;
    float shiftPower = 150;
    float brakePower = 8000;
    Vec3 shiftCentre{0, -0.6f, 0};
    float maxSteerAngle = 30;
    float maxSteerAngleOnLowSpeed = 40;
    float maxSteerAngleOnHighSpeed = 30;
    float maxTurn = 1.5f;
    float shiftUpRPM = 4500;
    float idleRPM = 700;
    float stiffness = 1;
    bool automaticGear = true;
    GearTable gears{-10, 7, 6, 4.5f, 3, 2.5f, 2.5f};
    /// Above its entry a gear shifts up, and below it the next gear shifts down; km/h.
    GearTable gears_speed{0, 30, 60, 90, 130, 160, 200};
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
    bool showNormalGizmos = false;

    const GearTable& GetGears() const { return gears; }
    const GearTable& GetGearSpeed() const { return gears_speed; }

    KD_FIELDS(hitGround, maxWheelie, speedWheelie, slipBrake, springs, dampers, bikePower, shiftPower, shiftCentre,
              maxSteerAngle, maxSteerAngleOnLowSpeed, maxSteerAngleOnHighSpeed, maxTurn, shiftUpRPM, idleRPM, stiffness,
              automaticGear, gears, gears_speed, LimitBackwardSpeed, showNormalGizmos)
};

struct ConnectWheel {
    Ref<SceneObject> wheelFront;
    Ref<SceneObject> wheelBack;
    Ref<SceneObject> AxleFront;
    Ref<SceneObject> AxleBack;
};

struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000;
    float Distance = 0.2f;  // the suspension's travel
    // As in WheelCollider.
    float sidewaysGrip = 4.5f;
    float brakeScale = 1;

    KD_FIELDS(Radius, Weight, Distance, sidewaysGrip, brakeScale)
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeLights {
    std::vector<Ref<Light>> brakeLights;
};

struct BikeParticles {
    /// The dust behind the rear wheel: an object with a ParticleSystem.
    Template brakeParticlePrefab;
    Ref<ParticleSystem> shiftParticle1;
    Ref<ParticleSystem> shiftParticle2;
    Ref<ParticleSystem> smokeParticles;
    Ref<SceneObject> particlePoint;
};

}  // namespace kd
