#include "presentation/camera/BikeCamera.h"

#include "bike/BikeControl.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/camera/CameraShakeHandler.h"
#include "presentation/camera/DynamicCamera.h"
#include "race/ai/BikeAIDriver.h"

namespace kd {

namespace {

constexpr float TopSpeedWidening = 15;  // degrees of field of view
constexpr float StreaksFromSpeed = 80;  // km/h
constexpr float StreakSpeedShare = 0.3f;
constexpr float EaseRate = 5;  // of the sway and of the turn to an on-bike spot, a second
constexpr float SwayShare = 0.1f;
constexpr float FenceClearance = 0.3f;  // metres
// For each metre of its distance that a fence takes from it, the camera rises and looks further ahead.
constexpr float FenceLift = 0.25f;
constexpr float FenceLookAhead = 0.15f;
// A crash is watched from where it happened until the bike slides away; then the camera follows it.
constexpr float CrashWatchDistance = 8;  // metres
constexpr float CrashFrameBoth = 14;     // metres between them, within which both are kept in the frame
constexpr float CrashHeight = 2.2f;      // metres above what is watched
constexpr float CrashFollowRate = 2.5f;  // of the way to the wanted place, a second
constexpr float CrashFocusRate = 6;
// The height of the picture at the bike, in metres, that a camera beside the track frames after the finish.
constexpr float TracksideFrame = 9;
constexpr float TracksideNarrowest = 8;  // degrees
constexpr float RestForce = 500000;
constexpr float RestCoolDown = 2;

}  // namespace

void BikeCamera::OnEnable() {
    Listen(OnCutSceneEndedEvent.GameEvent, &BikeCamera::HandleOnCutSceneEndedEvent);
}

void BikeCamera::AssignBikeTarget(SceneObject& playerTransform, SceneObject& biker) {
    targetPlayerTransform = target = playerTransform;
    BikerMan = biker;
    targetPlayerRootBone = biker.Child(1);
    DynamicCamera::Instance->playerTransform = playerTransform;
    SetInitialCameraValues();
}

void BikeCamera::SetInitialCameraValues() {
    bikeScript = target->Get<BikeControl>();
    _camera = Object().Get<Camera>();
    myRigidbody = target->Get<RigidBody>();
    cameraSwitchView = bikeScript->bikeSetting.cameraSwitchView;
    BikerMan = bikeScript->bikeSetting.bikerMan;
    CameraShakeEffect = Object().Get<CameraShakeHandler>();
    // Behind the bike from the first frame, whichever way the grid faces.
    Object().SetEulerAngles({Angle, target->EulerAngles().y, 0});
    ShowCameras(false);
    _speedParticles->Play();
}

void BikeCamera::ShowCameras(bool show) {
    _camera->SetEnabled(show);
    _ui_camera->SetEnabled(show);
}

void BikeCamera::HandleOnCutSceneEndedEvent() {
    ShowCameras(true);
    _camera->farClip = gameplayData.qualitySetting.CurrentQuality == Quality::Low ? 1000 : 2000;
}

void BikeCamera::ChangeCameraView() {
    if (CurrentCameraViewIndex < int(cameraSwitchView.size()) - 1) {
        Log::Info("CurrentCameraViewIndex {}", CurrentCameraViewIndex);
        CurrentCameraViewIndex = CurrentCameraViewIndex == 1 ? 0 : CurrentCameraViewIndex + 1;
    } else if (bikeScript->isAIPlayer) {
        TakeTracksideSpot();
    } else {
        CurrentCameraViewIndex = 0;
    }
    if (IsChaseView()) ZDistance = CurrentCameraViewIndex == 0 ? NearChaseDistance : FarChaseDistance;
    _camera->fieldOfView = baseFieldOfView;
}

void BikeCamera::TakeTracksideSpot() {
    _speedParticles->Stop();
    const auto* driver = bikeScript->Object().FindInChildren<BikeAIDriver>(true);
    if (SceneObject* spot = driver ? driver->GetRandomTrackCameraView() : nullptr) {
        cameraTarget = spot;
    } else {
        Log::Info("cameraTarget Null !!! the bike has passed no camera spot");
    }
    customTrackCameraViewsEnabled = true;
}

void BikeCamera::OnFrame() {
    if (!targetPlayerRootBone || !target || !BikerMan || !bikeScript) return;
    const BikeControl& bike = *bikeScript;
    const Input& input = Shared<Input>();

    target = bike.crash ? targetPlayerRootBone : targetPlayerTransform;
    ShouldRotate = bike.VerifyShouldRotateConditions();
    if (input.WasPressed(Key::G)) RestBike();
    restTime = MoveTowards(restTime, 0, Time::Delta());
    CameraShakeEffect->ShakeIsActive =
        (bike.speed > bike.HighSpeed && CurrentCameraViewIndex == 0) || bike.RaceCompleted;
    SetParticleSpeed();
    if (IsChaseView()) _camera->fieldOfView = baseFieldOfView + TopSpeedWidening * bike.speedToMaxSpeedRatio();
    RotationOffset.y = bike.Backward && bike.BikeInput->accel <= -1 ? 180 : 0;
    RotationOffset.x = bike.IsShifting ? 0 : Angle;
    if (input.WasPressed(Key::C)) ChangeCameraView();

    try {
        Place();
    } catch (const std::logic_error& error) {
        Log::Info("cameraTarget Null:: {}", error.what());
    }
}

void BikeCamera::SetParticleSpeed() {
    if (ControlParticlesManually) return;
    const bool fast = bikeScript->speed > StreaksFromSpeed && !customTrackCameraViewsEnabled;
    _speedParticles->startSpeed = fast ? bikeScript->speed * StreakSpeedShare : 0;
}

void BikeCamera::Place() {
    SceneObject& self = Object();
    if (bikeScript->crash) {
        FollowCrash();
        return;
    }
    crashFocus_.reset();
    if (IsChaseView() || customTrackCameraViewsEnabled) shownSpot_ = -1;
    if (IsChaseView()) {
        Chase();
    } else if (!customTrackCameraViewsEnabled) {
        // A cut to a new spot, then eased, so that the bike's own shake does not reach the view.
        const SceneObject& spot = *cameraSwitchView.at(CurrentCameraViewIndex - 1);
        const bool cut = std::exchange(shownSpot_, CurrentCameraViewIndex) != CurrentCameraViewIndex;
        self.SetPose(OnTheBikesSide(spot.Position()),
                     cut ? spot.Rotation() : Lerp(self.Rotation(), spot.Rotation(), EaseRate * Time::Delta()));
    } else if (cameraTarget) {
        self.SetPosition(cameraTarget->Position());
        self.LookAt(target->Position());
        // A long lens, as beside a real track: the bike fills about the same share of the picture, near or far.
        const float distance = glm::distance(cameraTarget->Position(), target->Position());
        const float lens = 2 * std::atan(TracksideFrame / 2 / std::max(distance, 0.1f)) * RadToDeg;
        _camera->fieldOfView = std::clamp(lens, TracksideNarrowest, baseFieldOfView);
    }
}

void BikeCamera::Chase() {
    SceneObject& self = Object();
    const float dt = Time::Delta();
    if (freeRotation_) self.SetRotation(*std::exchange(freeRotation_, {}));
    if (ShouldRotate) {
        const Vec3 from = self.EulerAngles();
        const Vec3 to = target->EulerAngles() + Vec3(RotationOffset);
        const float pitch = SmoothDampAngle(from.x, to.x, xVelocity, smooth, dt);
        const float yaw = SmoothDampAngle(from.y, to.y, yVelocity, smooth, dt);
        if (std::isfinite(pitch) && std::isfinite(yaw)) self.SetEulerAngles({pitch, yaw, 0});
    }
    direction = self.LocalRotation() * -WorldForward * ZDistance;

    const float sway = SwayShare * bikeScript->BikeInput->steer * (bikeScript->speedToMaxSpeedRatio() + 0.1f);
    PositionOffset.x = Lerp(PositionOffset.x, -direction.z * sway, EaseRate * dt);
    PositionOffset.z = Lerp(PositionOffset.z, direction.x * sway, EaseRate * dt);
    self.SetPosition(target->Position() + PositionOffset + direction);
    KeepInsideFences();
}

// It slides along the fence. Drawn in along its line of sight, it would leap at a bike that steers away from one.
void BikeCamera::KeepInsideFences() {
    SceneObject& self = Object();
    const Vec3 bike = target->Position(), wanted = self.Position();
    const auto hit =
        Shared<Physics>().Raycast(bike, Normalized(wanted - bike), glm::distance(bike, wanted), lineOfSightMask);
    if (!hit) return;

    const float depth = glm::dot(hit->point - wanted, hit->normal);
    const float room = glm::dot(bike - hit->point, hit->normal);
    const Vec3 eye = wanted + hit->normal * (depth + std::min({depth, room / 2, FenceClearance}));
    const Vec3 focus = wanted - direction;
    const float lost = ZDistance - glm::distance(eye, focus);
    freeRotation_ = self.Rotation();
    self.SetPosition(eye + WorldUp * (lost * FenceLift));
    self.LookAt(focus - direction * (lost * FenceLookAhead / ZDistance));
}

Vec3 BikeCamera::OnTheBikesSide(Vec3 eye) const {
    const Vec3 bike = target->Position();
    const float reach = glm::distance(bike, eye);
    if (reach == 0) return eye;
    const Vec3 way = (eye - bike) / reach;
    const auto hit = Shared<Physics>().Raycast(bike, way, reach + FenceClearance, onBikeMask);
    return hit ? hit->point + hit->normal * FenceClearance : eye;
}

// It follows the bike, which slides furthest, and keeps the rider in the frame too while the two are close. The rider
// is their root bone, since the rider's own object stays where they fell off while the body flies on.
void BikeCamera::FollowCrash() {
    SceneObject& self = Object();
    const float dt = Time::Delta();
    const Vec3 rider = targetPlayerRootBone->Position(), bike = targetPlayerTransform->Position();
    const float apart = glm::distance(rider, bike);
    const Vec3 wanted = apart < CrashFrameBoth ? (rider + bike) / 2.0f : bike;
    Vec3& focus = crashFocus_ ? *crashFocus_ : crashFocus_.emplace(wanted);
    focus = Lerp(focus, wanted, 1 - std::exp(-CrashFocusRate * dt));

    const Vec3 eye = self.Position();
    Vec3 away = eye - focus;
    away.y = 0;
    const float reach = CrashWatchDistance + (apart < CrashFrameBoth ? apart / 2 : 0);
    if (glm::length(away) > reach) {
        const Vec3 place = focus + Normalized(away) * reach + WorldUp * CrashHeight;
        Vec3 step = (place - eye) * (1 - std::exp(-CrashFollowRate * dt));
        // Never through a fence: along it, as the chase slides.
        for (int tries = 0; tries < 2 && glm::length(step) > 0; ++tries) {
            const float length = glm::length(step);
            const auto hit = Shared<Physics>().Raycast(eye, step / length, length + FenceClearance, lineOfSightMask);
            if (!hit) break;
            step = tries == 0 ? step - hit->normal * glm::dot(step, hit->normal) : Vec3(0);
        }
        const Vec3 next = eye + step;
        self.SetPosition(next);
    }
    self.LookAt(focus);
}

void BikeCamera::RestBike() {
    if (restTime != 0) return;
    myRigidbody->AddForce(WorldUp * RestForce);
    myRigidbody->MoveRotation(Euler(0, Object().EulerAngles().y, 0));
    restTime = RestCoolDown;
}

float BikeCamera::AdjustLineOfSight(Vec3 from, Vec3 towards) const {
    const auto hit = Shared<Physics>().Raycast(from, towards, rayDistance, lineOfSightMask);
    return hit ? hit->distance : PositionOffset.z;
}

}  // namespace kd
