/*
 * Picks the live virtual camera and moves the real one to it. Virtual cameras list themselves on
 * the stage while enabled; each late frame the director takes the highest priority, has that
 * camera aim itself, and blends from the stored shot towards the result.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/Stage.h"

namespace kd {

namespace {

/// Two waves on each axis, at rates that never fall into step.
Vec3 Wobble(const CameraNoise& noise) {
    const auto phase = float(Time::RealNow() * noise.frequency * 2 * Pi);
    const Vec3 slow = glm::sin(Vec3(0.53f, 0.41f, 0.31f) * phase);
    const Vec3 fast = glm::sin(Vec3(1.13f, 1.37f, 0.89f) * phase);
    // The weights add up to 1, so no axis swings further than the amplitude.
    return noise.amplitude * (0.65f * slow + 0.35f * fast);
}

VirtualCamera* HighestPriority() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Shared<Stage>().virtualCameras) {
        // With >= a later camera wins a tie.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

}  // namespace

void VirtualCamera::OnEnable() {
    Shared<Stage>().virtualCameras.push_back(this);
    placed_ = false;
}

void VirtualCamera::OnDisable() {
    std::erase(Shared<Stage>().virtualCameras, this);
}

Pose VirtualCamera::Aim(float dt) {
    SceneObject& self = Object();
    if (follow) {
        // The share depends on elapsed time, so the following is as quick at any frame rate: with
        // damping 0.5 and dt 0.1 it closes about 18% of the gap. The first aim after enabling
        // jumps straight there.
        const float share = placed_ && followDamping > 0 ? 1 - std::exp(-dt / followDamping) : 1;
        self.SetPosition(Lerp(self.Position(), follow->Position() + follow->TransformDirection(followOffset), share));
    }
    if (lookAt) self.LookAt(lookAt->Position() + lookAtOffset);
    placed_ = true;
    // The noise goes into the returned pose only, so it never builds up in the object.
    return {self.Position(), self.Rotation() * Euler(Wobble(noise))};
}

void CameraDirector::OnLateFrame() {
    VirtualCamera* const best = HighestPriority();
    if (!best) return;
    Camera& camera = Object().Get<Camera>();
    if (live_ != best) {
        live_ = best;
        // Taken from where the camera is now, so a change in mid-blend starts without a jump.
        from_ = {{Object().Position(), Object().Rotation()}, camera.fieldOfView, camera.shift};
        // The first shot has nothing to ease from and is cut to.
        blend_ = hasShot_ ? 0 : 1;
        hasShot_ = true;
    }

    // In real time, so that a blend ends even under a pop-up that stops the game.
    const float dt = Time::UnscaledDelta();
    blend_ = blendSeconds > 0 ? Clamp01(blend_ + dt / blendSeconds) : 1;
    const float t = glm::smoothstep(0.0f, 1.0f, blend_);
    const Pose to = best->Aim(dt);
    Object().SetPose(Lerp(from_.pose.position, to.position, t), Slerp(from_.pose.rotation, to.rotation, t));
    camera.fieldOfView = Lerp(from_.fieldOfView, best->fieldOfView, t);
    camera.shift = Lerp(from_.lensShift, best->lensShift, t);
}

}  // namespace kd
