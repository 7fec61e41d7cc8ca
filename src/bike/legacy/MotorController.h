#pragma once

#include "bike/RaceInterfaces.h"
#include "bike/legacy/BikeInput.h"
#include "platform/core/Curve.h"
#include "platform/physics/WheelCollider.h"
#include "presentation/audio/legacy/EngineSoundController.h"

namespace kd {

class RigidBody;
class TrailSkidMarks;

/// Knows where on the track its bike is put back after a crash.
class ICurrentTrackPosition {
public:
    /// Null when it does not know yet.
    virtual SceneObject* CurrentTrackPosition() const = 0;

protected:
    ~ICurrentTrackPosition() = default;
};

/// The older motorbike: one motor on the rear wheel, gears that are only heard, and steering that turns the body
/// directly. Its object carries a RigidBody that cannot roll, and a LapSystem.
class MotorController : public Component,
                        public IMotorDriving,
                        public IMotorFinishRace,
                        public ILapSystem,
                        public IAudibleMotor {
public:
    using SetMotorController = Event<MotorController&>;
    using ToggleCamera = Event<bool>;

    /// Raised a second after the player's bike has started.
    static inline SetMotorController BikeControllerSpawned;
    /// Raised when the player's bike goes into reverse, and with false when it comes out.
    static inline ToggleCamera SwitchCamera;

    GameplayData& gameplayData = Shared<GameplayData>();
    std::shared_ptr<BikeInput> Bike_Input = std::make_shared<BikeInput>();

    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<SceneObject> frontWheel, rearWheel;
    Ref<SceneObject> CoM;
    Ref<SceneObject> rider;
    Ref<SceneObject> steeringHandle;
    Ref<SceneObject> leanTransform;
    /// Optional.
    Ref<SceneObject> rearMudguard;

    /// The speed at which each gear ends, in km/h.
    std::vector<float> GearRatio;
    float engineTorque = 50;
    float MaxVelocity = 30;  // m/s
    float FrontBrakePower = 100;
    float backBrakePower = 10000;
    float dragConstant = 0.2f;
    float airResistance = 1;
    /// Radians a second at full lock.
    float angularVelocityMultiplier = 10;
    float steerSensitivity = 2;
    // Heights of the centre of mass.
    float normalCoM = -0.77f;
    float CoMWhenCrahsed = -0.2f;

    // Degrees by km/h.
    Curve handleRotationCurve{{{0, 70}, {200, 5}}};
    Curve bikeLeanCurve{{{0, 0}, {200, 60}}};
    float maxLeanAngle = 65;
    float maxLeanAngleReverse = 65;
    float wheelAdjustmentOnLean = 1.07f;
    float leanSensitivity = 2;

    int BikeSpeed = 0;  // km/h
    int currentGear = 0;
    float leanAngle = 0;  // positive to the left
    bool isDriving = false;
    bool isReversing = false;
    bool crashed = false;

    void StartDriving() override { isDriving = true; }
    void StopDriving() override { isDriving = false; }
    void FinishRace() override;
    void EliminatePlayer() override;
    LapSystem* GetLapSystem() const override { return lapSystem_.Get(); }
    void ResetLapSystem();
    MotorReading ReadMotor() const override;

    // Each call brings a softened spring a step back towards what it was at the start.
    void FrontSuspensionRestoration();
    void RearSuspensionRestoration();
    static void GearShiftSound();

    /// In m/s.
    float Velocity() const;
    bool IsPlayer() const;
    bool HasLapsLeft() const;
    /// Whether the quality setting allows skid trails and dirt.
    bool ShowsEffects() const { return gameplayData.qualitySetting.CurrentQualityNumber > 1; }

private:
    /// A wheel's collider as it was at the start, and how far its visible wheel has turned.
    struct WheelState {
        float spring = 0;
        float sidewaysStiffness = 1;
        float spin = 0;  // degrees
    };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void ShiftGears();
    void Drive();
    void SetReversing(bool reversing);
    void BrakeRear(bool braking);
    void SetCenterOfMass(float height);
    void PlaceWheel(SceneObject& wheel, const WheelCollider& collider, WheelState& state) const;
    void SwingMudguard();

    // MotorControllerCrash.cpp
    void CheckHardHit();
    Routine ResetAfterCrash();
    void PlaceOnTrack();
    SceneObject* TrackPosition() const;

    Ref<RigidBody> body_;
    Ref<LapSystem> lapSystem_;
    Ref<TrailSkidMarks> trail_;
    WheelState front_, rear_;
    glm::bvec3 constraints_{false};
    float wheelbase_ = 0;
    float mudguardAngle_ = 0;
    bool hardHit_ = false;
    bool outOfRace_ = false;
};

}  // namespace kd
