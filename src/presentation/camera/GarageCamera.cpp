/*
 * Turns drag and self-rotation into angular velocities, integrates those into yaw and pitch, and
 * places the camera on a sphere around the target. Each frame OnFrame feeds the velocities, then
 * Orbit applies them, blends in the current preset and lets them decay. Nothing is orbited until a
 * target is set.
 */
#include "presentation/camera/GarageCamera.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace kd {

namespace {

const Vec3 OpeningView{20.151f, -76.214f, -1.869f};
constexpr float PointerScale = 0.25f;
const Vec2 DragGain{0.05f, 0.02f};
constexpr float TargetEaseRate = 4;
constexpr float RiderCloseUpYaw = 28;
constexpr float IdleSeconds = 5;
constexpr float TunedFrameRate = 60;

}  // namespace

Routine GarageCamera::FaceTarget() {
    while (!target) co_await NextFrame();
    Object().SetRotation(target->Rotation() * Euler(OpeningView));
    autoRotateValue = 1;
}

void GarageCamera::OnFrame() {
    // Orbit's decay balances this push: with the default speed and smoothTime, velocityX settles
    // near 0.5, about 30 degrees a second.
    if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * Time::Delta();
    autoRotateValue = autoRotateReverse ? -1 : 1;
    if (map || !target) return;
    FollowDrag();
    Orbit();
}

void GarageCamera::FollowDrag() {
    const auto& touches = Shared<Input>().Touches();
    if (touches.empty()) {
        if (!clampCam && !clampchar) autoRotateOn = true;
        return;
    }
    // The screen's y runs down, and the pointer's up.
    const Vec2 drag = touches.front().delta;
    pointer = IsPointerOverUIObject() ? Vec2(0) : Vec2(drag.x, -drag.y) * PointerScale;
    // A drag of 40 across gives a pointer of 10 and, with xSpeed at 1, adds 0.5 to the velocity.
    // Over a widget the pointer is zero, yet self-rotation still stops.
    velocityX += xSpeed * pointer.x * DragGain.x;
    velocityY += ySpeed * pointer.y * DragGain.y;
    autoRotateOn = false;
}

void GarageCamera::Orbit() {
    const float dt = Time::Delta();
    // Scaling by 60 keeps the turn independent of the frame rate: a velocity of 0.5 turns 0.5
    // degrees at 60 frames a second and 1 degree at 30.
    rotationYAxis += velocityX * dt * TunedFrameRate;
    if (std::abs(rotationYAxis) >= 360) rotationYAxis = std::fmod(rotationYAxis, 360.0f);
    rotationXAxis -= velocityY * dt * TunedFrameRate;

    if (clampCam) {
        PresetRotation(temp);
        ClampPitch();
    } else {
        ClampPitch();
        // Here the pitch is clamped before the preset's step, so that step itself is not limited.
        clampchar ? PresetRotation(temp) : DefaultPresetRotation(temp);
    }

    target->SetPosition(Lerp(target->Position(), bikePosition, TargetEaseRate * dt));
    const Quat rotation = Euler(rotationXAxis, rotationYAxis, rotationZAxis);
    const Vec3 center = target->Position() + (clampchar ? lookAtCHAR : lookAt);
    // Backing away from the centre along the view direction keeps the centre in the middle of the
    // picture.
    Object().SetPose(center - rotation * WorldForward * distance, rotation);
    velocityX = Lerp(velocityX, 0, smoothTime * dt);
    velocityY = Lerp(velocityY, 0, smoothTime * dt);
}

void GarageCamera::PresetRotation(int index) {
    temp = index;
    const float step = smoothTime * Time::Delta();
    rotationXAxis = Lerp(rotationXAxis, presets.at(index).x, step);
    rotationYAxis = Lerp(rotationYAxis, presets.at(index).y, step);
    DefaultPresetRotation(index);
}

// Orbit calls this even when no preset is held, so `temp` must be a valid index into both lists;
// at() throws otherwise. The step is half that of the angles.
void GarageCamera::DefaultPresetRotation(int index) {
    const float step = smoothTime * Time::Delta() / 2;
    distance = Lerp(distance, presetDistance.at(index), step);
    lookAt = Lerp(lookAt, lookAtOffset.at(index), step);
}

void GarageCamera::PresetClamp(int index) {
    ClampPitch();
    const float allowed = ClampAngle(rotationYAxis, presetXLimitMin.at(index), presetXLimitMax.at(index));
    rot = rotationYAxis = Lerp(rotationYAxis, allowed, Time::Delta());
}

void GarageCamera::PresetRotationChar(int index) {
    temp = index;
    target->SetPosition(Lerp(target->Position(), bodyparts.at(index), smoothTime * Time::Delta()));
    rotationYAxis = Lerp(rotationYAxis, RiderCloseUpYaw, Time::Delta() / smoothTime);
}

void GarageCamera::Timer() {
    rotateTime += Time::Delta();
    if (rotateTime < IdleSeconds) return;
    rotateTime = 0;
    autoRotateOn = true;
}

// Removes one turn at most before clamping, so 370 becomes 10, while 350 stays 350.
float GarageCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

bool GarageCamera::IsPointerOverUIObject() {
    const auto& touches = Shared<Input>().Touches();
    return !touches.empty() && Shared<Ui>().IsOverWidget(touches.front().position);
}

}  // namespace kd
