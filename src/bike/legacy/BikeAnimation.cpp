/*
 * Switches a rider between an animated figure on the seat and a limp one thrown clear. OnFrame
 * looks for an obstacle while the rider is seated, and counts down to Remount once Crash has
 * thrown them. The thrown flag and the bike's crash flag change together, and the seat and pose
 * saved in OnCreate are what Remount returns to.
 */
#include "bike/legacy/BikeAnimation.h"

#include "bike/BikeControl.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "presentation/audio/GameplayAudioManager.h"

namespace kd {
namespace {

constexpr float CrashSpeed = 50;  // km/h
constexpr float CrashRayLength = 1;
constexpr float RestAfterCrash = 3;  // seconds
constexpr float LiftForce = 10000;

}  // namespace

void BikeAnimation::IKPointsClass::Pin(Animator& animator) const {
    for (const auto& [limb, point] : {std::pair{Limb::LeftHand, leftHand.Get()},
                                      {Limb::RightHand, rightHand.Get()},
                                      {Limb::LeftFoot, leftFoot.Get()},
                                      {Limb::RightFoot, rightFoot.Get()}}) {
        // A limb without a point keeps whatever goal the animator already had.
        if (point) animator.Goal(limb) = {{point->Position(), point->Rotation()}, 1, 1};
    }
}

void BikeAnimation::OnCreate() {
    bike_ = myBike->Get<BikeControl>();
    animator_ = player->Get<Animator>();
    // Saved up front, because Crash cuts the rider loose from this parent.
    seat_ = player->Parent();
    seated_ = {player->LocalPosition(), player->LocalRotation()};
    SetLimp(false);
}

void BikeAnimation::OnEnable() {
    Listen(player->Get<Animator>().ikPass, [this] {
        if (ikActive) IKPoints.Pin(*animator_);
    });
}

void BikeAnimation::OnFrame() {
    if (thrown_) {
        RestTime = MoveTowards(RestTime, 0, Time::Delta());
        // MoveTowards lands exactly on zero, so the equality test is sure to be met.
        if (RestTime == 0) Remount();
    } else if (bike_->speed > CrashSpeed && SeesObstacle()) {
        Crash();
    }
    animator_->SetFloat("steer", bike_->BikeInput->steer);
    animator_->SetFloat("speed", bike_->speed);
    animator_->SetBool("grounded", bike_->grounded);
}

bool BikeAnimation::SeesObstacle() const {
    const auto hit = Shared<Physics>().Raycast(eventPoint->Position(), eventPoint->Forward(), CrashRayLength);
    // The bike's own colliders share its root and do not count as obstacles.
    return hit && &hit->collider->Object().Root() != &myBike->Root();
}

void BikeAnimation::Crash() {
    thrown_ = bike_->crash = true;
    RestTime = RestAfterCrash;
    if (crashSound) crashSound->Play();
    player->SetParent(nullptr);
    SetLimp(true);
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayOneShotCrash(player->Position());
}

void BikeAnimation::Remount() {
    thrown_ = bike_->crash = false;
    SetLimp(false);
    // The parent comes first, since the saved pose is relative to the seat.
    player->SetParent(seat_.Get());
    player->SetLocalPosition(seated_.position);
    player->SetLocalRotation(seated_.rotation);

    RigidBody& body = bike_->GetRigidbody();
    body.AddForce(WorldUp * LiftForce);
    // Keeps the heading but drops pitch and roll, which stands a fallen bike upright.
    body.MoveRotation(Euler(0, myBike->EulerAngles().y, 0));
}

// The animator and the physics must not both drive the limbs: a limp rider has the animator off,
// the bodies free and their colliders on, and a seated one the reverse.
void BikeAnimation::SetLimp(bool limp) {
    animator_->SetEnabled(!limp);
    for (RigidBody* limb : player->FindAllInChildren<RigidBody>(true)) {
        limb->SetKinematic(!limp);
        if (auto* flesh = limb->Object().Find<Collider>()) flesh->SetEnabled(limp);
    }
}

}  // namespace kd
