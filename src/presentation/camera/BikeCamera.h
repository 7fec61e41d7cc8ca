#pragma once

#include "foundation/Channels.h"
#include "foundation/Singleton.h"
#include "foundation/data/GameplayData.h"

namespace kd {

class BikeControl;
class Camera;
class CameraShakeHandler;
class ParticleSystem;
class RigidBody;

/// The player's view of a race: two chase views, a watch on a crash, and after the finish a tour of the
/// bike's own camera spots and of those beside the track.
class BikeCamera : public Singleton<BikeCamera> {
public:
    static constexpr float NearChaseDistance = 6.42f;
    static constexpr float FarChaseDistance = 10.45f;

    Ref<SceneObject> targetPlayerRootBone;
    Ref<SceneObject> targetPlayerTransform;
    /// The rider's root bone during a crash, else the bike.
    Ref<SceneObject> target;
    Ref<SceneObject> BikerMan;
    Ref<BikeControl> bikeScript;
    Ref<RigidBody> myRigidbody;
    std::vector<Ref<SceneObject>> cameraSwitchView;

    /// 0 near chase, 1 far chase; from 2 on, the bike's spots and then the track's.
    int CurrentCameraViewIndex = 0;
    float smooth = 0.3f;  // seconds
    /// In the world's axes. y is the designer's; x and z sway with the steering.
    Vec3 PositionOffset{0};
    Vec4 RotationOffset{0};  // pitch and yaw in x and y
    float ZDistance = NearChaseDistance;
    float Angle = 20;
    Vec3 direction{0};
    float xVelocity = 0;
    float yVelocity = 0;
    float restTime = 0;
    float baseFieldOfView = 55;
    bool ShouldRotate = false;
    bool customTrackCameraViewsEnabled = false;
    Ref<SceneObject> cameraTarget;

    Ref<CameraShakeHandler> CameraShakeEffect;
    Ref<ParticleSystem> _speedParticles;
    bool ControlParticlesManually = false;
    Ref<Camera> _camera;
    Ref<Camera> _ui_camera;
    /// What the chase views stay in front of.
    LayerMask lineOfSightMask;
    /// What the views from the bike's own spots stay on the bike's side of: a spot beside a bike that leans or rides
    /// along a fence would be in the ground or the hoardings.
    LayerMask onBikeMask;
    float rayDistance = 0;
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();
    GameplayData& gameplayData = Shared<GameplayData>();

    /// The scene must hold a DynamicCamera, and the rider's second child is their root bone.
    void AssignBikeTarget(SceneObject& playerTransform, SceneObject& biker);
    void SetInitialCameraValues();
    void ChangeCameraView();
    void HandleOnCutSceneEndedEvent();
    void SetParticleSpeed();
    /// Throws the bike up and stands it upright, at most once in two seconds.
    void RestBike();
    float AdjustLineOfSight(Vec3 from, Vec3 towards) const;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool IsChaseView() const { return CurrentCameraViewIndex == 0 || CurrentCameraViewIndex == 1; }
    void ShowCameras(bool show);
    void TakeTracksideSpot();
    void Place();
    void Chase();
    void KeepInsideFences();
    Vec3 OnTheBikesSide(Vec3 eye) const;
    void FollowCrash();

    /// While a fence turns the camera aside: the rotation that the chase goes on smoothing.
    std::optional<Quat> freeRotation_;
    /// What a crash is watched at, eased so that a tumbling body does not shake the view.
    std::optional<Vec3> crashFocus_;
    /// The on-bike view that was shown last, or -1.
    int shownSpot_ = -1;
};

}  // namespace kd
