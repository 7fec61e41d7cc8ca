#pragma once

#include "bike/BikeInputBase.h"
#include "bike/BikeInputVariables.h"
#include "bike/BikeSetting.h"
#include "bike/RaceInterfaces.h"

namespace kd {

class AIBikeControlInput;
class AudioSource;
class BikeCamera;
class BikeControlInput;
class BikeRagdollHandler;
class RigidBody;
class WheelCollider;
struct GameplayData;
struct WheelHit;
enum class ControlMode;

struct WheelComponent {
    Ref<SceneObject> wheel;
    Ref<SceneObject> axle;
    Ref<WheelCollider> collider;
    /// The visible wheel's own, which the bike tumbles on after a crash.
    Ref<Collider> crashCollider;
    Vec3 startPos{0};
    float rotation = 0;
    float maxSteer = 0;
    bool drive = false;
    float pos_y = 0;
};

struct WheelDust {
    Ref<ParticleSystem> particles;
    Ref<AudioSource> sound;
};

/// The motorbike of every racer: engine, gearbox, brakes, boost and steering on two wheel colliders, and the bike's
/// part in a race. The body itself stays upright; the lean and the wheelie are only seen. Speeds are in km/h.
class BikeControl : public Component, public IMotorFinishRace, public IMotorDriving, public ILapSystem {
public:
    BikeInputVariables* bikeInputsVariables = &Shared<BikeInputVariables>();
    ControlMode controlMode;
    GameplayData& gameplayData;
    /// The record in use: one of the two below.
    Ref<BikeInputBase> BikeInput;
    Ref<BikeControlInput> BikeManualInput;
    Ref<AIBikeControlInput> BikeAIInput;
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeParticles bikeParticles;
    /// By wheel; made when the wheel first needs it.
    std::array<WheelDust, 4> Particle;
    BikeSetting bikeSetting;
    std::array<WheelComponent, 2> wheels;  // front, rear

    bool isAIPlayer = false;
    bool crash = false;
    bool AllowParticles = false;
    float speed = 0;
    float maxSpeed = 140;
    float MaxSpeedOnTurn = 150;
    float InPlaceRotationSpeed = 70;
    float HighSpeed = 95;

    float SteerSensitivity = 3.5f;
    float SteerSensitivityMultiplier = 0;
    float steerFactor = 1.75f;

    int currentGear = 0;
    bool NeutralGear = true;
    /// False until the start, while the engine only revs.
    bool AllowShift = false;
    float motorRPM = 0;
    float wantedRPM = 0;
    float curTorque = 100;
    float revRPM = 0;
    float maxRevSpeed = 30;
    float revRPMIncreamentor = 8.5f;
    /// The share of the torque that the engine gives, in bands of `efficiencyTableStep` RPM.
    std::array<float, 22> efficiencyTable{0.85f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,    1,    0.95f, 0.8f,
                                          0.7f,  0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250;

    float powerShift = 100;  // the boost meter, 0..100
    bool canShift = false;
    bool IsShifting = false;  // boosting

    float slip = 0;  // divides the rear tyre's grip
    float w_rotate = 0;
    bool Backward = false;
    bool grounded = true;
    /// The entry of `bikeSetting.hitGround` that the rear tyre last met: 0 and 3 are the track.
    int currentGroundIndex = 0;
    float off_track_stiffness = 0.8f;

    float steer2 = 0;
    float MotorRotation = 0;  // the lean; positive to the left
    float flipRotate = 0;
    float Wheelie = 0;
    bool isInWheelie = false;
    Quat SteerRotation = NoRotation;

    // Set by the track's zones.
    bool isSharpTurn = false;
    bool isBoostZone = false;
    bool IsinBrankeZone = false;

    bool RaceStarted = false;
    bool RaceCompleted = false;
    bool IsEliminated = false;
    bool IsDriving = false;
    /// In waypoints; positive when the player is ahead.
    int DistanceFromPlayer = 0;
    Vec3 previousLocation{0};
    Ref<kd::BikeCamera> BikeCamera;
    Ref<kd::BikeRagdollHandler> BikeRagdollHandler;
    Task CameraChangeRoutine;

    BikeControl();

    void FinishRace() override;
    void EliminatePlayer() override;
    void StartDriving() override;
    void StopDriving() override;
    LapSystem* GetLapSystem() const override;
    void SetLapSystem(LapSystem* laps);
    void ResetLapSystem();
    void DisablePlayerOnElimination();
    void SwitchToAIPlayer(bool value);
    void AssignBikeCamera(kd::BikeCamera& camera);
    void CheckPlayerDistance();

    void SelectControl(ControlMode mode);
    void SelectGyro();
    void SelectTouch();
    void SelectSwipe();
    void SetSteerSensitivity();
    void HandleBikeInputReference();

    void ShiftUp();
    void ShiftDown();
    void GearShiftSound();
    /// A boost of three seconds that needs no button.
    void ApplyManualShift();
    void PlayShiftParticles();

    // A computer rider's brakes: the first for what its sensors see, the others for the track's zones.
    void ApplyManualBrake(bool brake);
    void ApplyAiBrakes(bool brake);
    void ApplySharpTurnBrakes(bool brake);
    /// Sets `maxSpeed` and the forward limit together.
    void SetSpeedCap(float cap) { maxSpeed = bikeSetting.LimitForwardSpeed = cap; }
    /// Stands the bike still at a pose, with its wheels and its engine at rest.
    void PlaceAt(Vec3 position, Quat rotation);

    float GetControlledMaxSteerAngle() const;
    float speedToMaxSpeedRatio() const { return maxSpeed > 0 ? speed / maxSpeed : 0; }
    float turnToMaxTurnRatio() const { return steer2 / bikeSetting.maxSteerAngle; }
    float GetCurrentGearMaxSpeed() const { return bikeSetting.gears_speed[currentGear]; }
    bool bikeIsOnTrack() const { return IsTrackSurface(currentGroundIndex); }
    static bool IsTrackSurface(int groundIndex) { return groundIndex == 0 || groundIndex == 3; }
    int CurrentGroundIndex() const { return currentGroundIndex; }
    bool GetWheelieChance() const;
    bool IsSteering() const;
    RigidBody& GetRigidbody() const;
    const std::array<WheelComponent, 2>& GetBikeWheelComponents() const { return wheels; }
    bool ShouldShowMeterHUD() const;
    /// Whether the chase camera should swing round behind the bike.
    bool VerifyShouldRotateConditions() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    // BikeControl.cpp: the set-up and what is seen of the bike's motion.
    WheelComponent SetWheelComponent(SceneObject& wheel, SceneObject& axle, bool drive, float maxSteer, float pos_y);
    void TuneWheel(WheelCollider& collider) const;
    void AdjustBaseMotorRPMMultiplier();
    void MoveBody();
    void LeanAndWheelie();
    void DrawGizmos() const;

    // BikeControlDrive.cpp
    void UpdateReverse();
    float SampleRpm(const WheelComponent& wheel) const;
    void ApplyBrakes(WheelComponent& wheel);
    void SpinWheel(WheelComponent& wheel) const;
    void FollowGround(WheelComponent& wheel, int index);
    /// Sets the surface index from the ground's tag, the last entry for it winning, and gives that entry. Ground that
    /// is in no entry leaves the index as it was.
    const HitGround* ReadSurface(const WheelHit& hit);
    float TorqueBase() const;
    void ApplyMotorTorque(WheelCollider& collider, float base);
    void RevBeforeStart();
    bool IsOffTrackAtSpeed() const { return !bikeIsOnTrack() && speed > InPlaceRotationSpeed; }

    // BikeControlGearbox.cpp
    void ShiftAutomatically();
    void UpdateBoostMeter();
    Routine EnableDisableManualShift();

    // BikeControlEffects.cpp
    void StopParticles();
    void UpdateBrakeLights();
    void SetFlames(bool burning);
    void UpdateExhaust();
    void UpdateWheelEffects(int index, const WheelHit& hit, const HitGround* surface);
    void StopDust(int index);

    // BikeControlRace.cpp
    void HandleCameraViewChanged();
    Routine StartCameraChangeLoop();
    void CalculateDistance();

    Ref<RigidBody> body_;
    Ref<LapSystem> lapSystem_;
    Task playerDistanceCheck_;
    double shiftDelay_ = 0;  // the time before which the gear stays
};

}  // namespace kd
