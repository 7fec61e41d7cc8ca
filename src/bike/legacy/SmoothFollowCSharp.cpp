/*
 * Trails a target with a lag in yaw and height but at a fixed horizontal distance. Follow supplies
 * the target when a bike announces itself, and without one OnLateFrame does nothing.
 */
#include "bike/legacy/SmoothFollowCSharp.h"

#include "bike/legacy/MotorController.h"
#include "platform/render/ParticleSystem.h"

namespace kd {
namespace {

constexpr float StreaksFrom = 10;  // m/s
constexpr float StreakSpeed = 0.4f;

}  // namespace

void SmoothFollowCSharp::OnEnable() {
    Listen(MotorController::BikeControllerSpawned, &SmoothFollowCSharp::Follow);
}

void SmoothFollowCSharp::OnStart() {
    if (speedParticles) speedParticles->Play();
}

void SmoothFollowCSharp::Follow(MotorController& bike) {
    bike_ = bike;
    target = bike.Object();
}

void SmoothFollowCSharp::OnLateFrame() {
    if (!target) return;
    if (speedParticles && bike_) {
        // At 20 m/s the streaks start with a speed of 8, at 10 m/s or less with 0.
        speedParticles->startSpeed = bike_->Velocity() > StreaksFrom ? StreakSpeed * bike_->Velocity() : 0;
    }

    const Vec3 focus = target->Position() + targetOffset;
    // With a damping of 3, a frame of 0.02 seconds closes 6 percent of the gap in yaw.
    const float yaw = LerpAngle(Object().EulerAngles().y, target->EulerAngles().y, rotationDamping * Time::Delta());
    Vec3 place = focus - Euler(0, yaw, 0) * WorldForward * distance;
    place.y = Lerp(Object().Position().y, focus.y + height, heightDamping * Time::Delta());
    Object().SetPosition(place);
    Object().LookAt(focus);
}

}  // namespace kd
