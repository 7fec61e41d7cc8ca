/*
 * Turns a hard knock into a crash and brings the bike back into the race. OnCollisionEnter just
 * raises hardHit_; CheckHardHit consumes it, unlocks the body, tips it over, slams it down and
 * starts ResetAfterCrash, which puts things back over 0.4 seconds. The crashed flag stays true
 * until that routine has restored the bike, so a second hit can't start a second routine.
 */
#include "bike/legacy/MotorController.h"
#include "foundation/GameStateController.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/TrackPoint.h"

namespace kd {
namespace {

constexpr float HardHitSpeed = 15;  // m/s
constexpr float TipAngle = 50;
// A crashed bike is slammed down with this many times its weight, as if it carried this many kilograms more.
constexpr float SlamWeights = 50;
constexpr float SlamLoad = 300;
constexpr float Gravity = 9.81f;

}  // namespace

void MotorController::OnCollisionEnter(const Collision& collision) {
    if (!isDriving || glm::length(collision.relativeVelocity) <= HardHitSpeed) return;
    hardHit_ = true;
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayOneShotCrash(Object().Position());
}

void MotorController::CheckHardHit() {
    // The exchange clears the hit even when the next check turns it down, so a knock outside the
    // running race or during a crash is dropped and can't set off a crash later.
    if (!std::exchange(hardHit_, false) && !Shared<Input>().IsHeld(Key::F)) return;
    if (crashed || GameStateController::Instance->CurrentGameState != GameState::GAMEPLAY ||
        gameplayData.Current_RaceStatus != RaceStatus::RACE_STARTED) {
        return;
    }
    crashed = true;
    StopDriving();
    SetCenterOfMass(CoMWhenCrahsed);
    body_->freezeRotation = glm::bvec3(false);
    body_->MoveRotation(body_->Rotation() * Euler(0, 0, TipAngle));
    // A body of mass 200 is pushed down with (200 + 300) * 50 * 9.81 = 245250.
    body_->AddForce(-WorldUp * ((body_->mass + SlamLoad) * SlamWeights * Gravity));
    rider->SetActive(false);
    Run(ResetAfterCrash());
}

Routine MotorController::ResetAfterCrash() {
    if (IsPlayer()) GameStateController::Instance->ChangeGameState(GameState::CRASH);
    co_await Seconds(0.1f);
    SetCenterOfMass(normalCoM);
    co_await Seconds(0.1f);
    // Kinematic before the move and for 0.2 seconds after it, so that forces and gravity do not
    // shift the bike while it is being placed.
    body_->SetKinematic(true);
    PlaceOnTrack();
    co_await Seconds(0.2f);

    body_->freezeRotation = constraints_;
    body_->SetKinematic(false);
    rider->SetActive(true);
    crashed = false;
    if (HasLapsLeft() && !outOfRace_) StartDriving();
    // The race may have ended meanwhile.
    GameStateController& states = *GameStateController::Instance;
    if (IsPlayer() && states.CurrentGameState == GameState::CRASH) states.ChangeGameState(GameState::GAMEPLAY);
}

void MotorController::PlaceOnTrack() {
    frontWheelCollider->SetRollingSpeed(0);
    rearWheelCollider->SetRollingSpeed(0);
    BikeSpeed = currentGear = 0;

    // A bike that follows no track is stood up where it lies.
    const SceneObject* point = TrackPosition();
    const SceneObject& place = point ? *point : Object();
    const Quat heading = Euler(0, place.EulerAngles().y, 0);
    const float aside = point ? float(Chance().Range(-9, 9)) : 0;
    // The heading has yaw alone, so the 1 is a straight lift and the sideways shift runs across
    // the direction of the place.
    Object().SetPose(place.Position() + heading * Vec3(aside, 1, 0), heading);
}

SceneObject* MotorController::TrackPosition() const {
    if (const auto* tracker = Object().Find<TrackPoint>()) return &tracker->CurrentPointTransform();
    const auto* source = Object().Find<ICurrentTrackPosition>();
    return source ? source->CurrentTrackPosition() : nullptr;
}

}  // namespace kd
