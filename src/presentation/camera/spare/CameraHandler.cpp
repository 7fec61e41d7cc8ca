/*
 * Wires the virtual cameras to shared follow and look-at objects a second after the start, then
 * moves those objects each frame and switches cameras by speed. Until a target has been taken,
 * OnFrame does nothing.
 */
#include "presentation/camera/spare/CameraHandler.h"

#include "bike/BikeControl.h"
#include "platform/render/VirtualCamera.h"

namespace kd {

namespace {

const Vec3 OpeningOffset{0, 2.5f, -10};
constexpr float SteerSway = -1.25f;  // metres
constexpr float SpeedCameraRatio = 0.35f;

}  // namespace

void CameraHandler::Assemble() {
    const auto aim = [&](VirtualCamera& camera) {
        camera.follow = FollowAt;
        camera.lookAt = CustomLookAt;
    };
    for (const auto& camera : cam_references) aim(*camera);
    aim(*backCamera);
    if (bike_controller) TakeTarget();

    CutSceneCamera->SetEnabled(false);
    ShowGameplayCameras(true);
    CurrentViewCam = IdleCamera;
    for (const auto& canvas : canvases) canvas->SetActive(true);
}

void CameraHandler::TakeTarget() {
    target = bike_controller->Object();
    Log::Info("Target Found");
    // The modifier is saved and set to 1 for the opening second; the delayed call then restores it
    // and clears the offset.
    base_movement_speed = std::exchange(move_speed_modifier, 1);
    position_offset = OpeningOffset;
    Invoke(
        [this] {
            position_offset = Vec3(0);
            move_speed_modifier = base_movement_speed;
        },
        1);
}

void CameraHandler::OnFrame() {
    if (!bike_controller || !SpeedCamera || !target) return;
    const Vec3 follow = FollowAt->LocalPosition();
    // Only x is replaced: full steer of 1 puts the follow point at -1.25, and the other axes keep
    // their values.
    FollowAt->SetLocalPosition({bike_controller->BikeInput->steer * SteerSway, follow.y, follow.z});
    CustomLookAt->SetPosition(target->Position() + position_offset);
    Object().SetRotation(target->Rotation());
    // Without this stop, the speed test below would switch a gameplay camera back on while the
    // back camera shows.
    if (!_gameplayCameraIsActive) return;

    const float ratio = bike_controller->speedToMaxSpeedRatio();
    SpeedCamera->SetEnabled(ratio > SpeedCameraRatio);
    IdleCamera->SetEnabled(ratio < SpeedCameraRatio);
}

void CameraHandler::ToggleCamera(bool isFront) {
    backCamera->SetEnabled(isFront);
    ShowGameplayCameras(!isFront);
}

void CameraHandler::ShowGameplayCameras(bool show) {
    _gameplayCameraIsActive = show;
    IdleCamera->SetEnabled(show);
    // Both come on together here; the next OnFrame picks between them by speed.
    SpeedCamera->SetEnabled(show);
}

}  // namespace kd
