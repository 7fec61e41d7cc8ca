/*
 * Takes rider and bike through a crash and back into the race. A ray test ahead of the bike, or a
 * call from BikeControl, starts it: the rider is cut loose as a ragdoll, the bike topples, and a
 * routine waits, puts the bike back near a kept point and seats the rider. The colliders stay on a
 * neutral layer until a grace period ends, while the model blinks. respawnPending_ keeps a second
 * respawn from starting during the wait, and BikeControl's crash flag tells whether the rider is
 * off.
 */
#include "bike/BikeRagdollHandler.h"

#include "bike/BikeControl.h"
#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "presentation/audio/GameplayAudioManager.h"

namespace kd {
namespace {

constexpr float HeadOnSpeed = 100;  // km/h
constexpr float CrashRayLength = 1;
const Vec3 AirborneCrashRay{0, -0.25f, 1};
constexpr std::size_t RespawnPointsKept = 4;
/// How far above and below a respawn place the ground is looked for.
constexpr float GroundSearch = 4;
/// A bike is put back at least this far inside the edge of the road.
constexpr float RoadMargin = 1.5f;
constexpr float BlinkInterval = 0.05f;
constexpr float BlinkCost = 0.25f;

// A crash throws the rider up, in m/s, and knocks the bike over, in radians a second.
constexpr float ThrowSpeed = 3.5f;
constexpr float ToppleSpin = 3;
/// The share of the bike's speed that the rider keeps, small enough to tumble within sight of the camera.
constexpr float ThrowCarry = 0.45f;

// A place at height 10 is searched from 14 down to 6, so ground somewhat above it is found too.
std::optional<RaycastHit> GroundBelow(Vec3 place) {
    return Shared<Physics>().Raycast(place + WorldUp * GroundSearch, -WorldUp, 2 * GroundSearch, {Layer::Default});
}

bool IsRoad(Vec3 place) {
    const auto ground = GroundBelow(place);
    return ground && ground->collider->Object().tag == tags::Road;
}

}  // namespace

void BikeRagdollHandler::OnCreate() {
    BikeScript = myBike->Get<BikeControl>();
    animator_ = player->Find<Animator>();
    myPosition = player->LocalPosition();
    myRotation = player->LocalRotation();
    // The limbs' riding pose has to be read before a crash moves them, since SetPlayerOnBike puts
    // them back to it.
    for (RigidBody* body : player->FindAllInChildren<RigidBody>(true)) {
        limbs_.push_back({body, {body->Object().LocalPosition(), body->Object().LocalRotation()}});
    }
    for (Collider* collider : player->FindAllInChildren<Collider>(true)) {
        if (collider->Object().name != "SurfaceTrigger") limbColliders_.push_back(collider);
    }
    // The bike's own object stands in the list for the grid slot, until newer points push it out.
    UpdateCrashResetPosition(*myBike);
    RememberGridSlot();

    CollidersToReset = BodyColliders;
    CollidersToReset.insert(CollidersToReset.end(), RagdollColliders.begin(), RagdollColliders.end());
    for (const WheelComponent& wheel : BikeScript->wheels) CollidersToReset.push_back(wheel.wheel);
    SetCollisionLayer(RidingLayer());
    SetPlayerOnBike(false);
}

void BikeRagdollHandler::OnDisable() {
    CrashRespawnCoroutine.Stop();
    // The stopped routine can no longer clear this flag, which would block every later respawn if
    // left set.
    respawnPending_ = false;
}

void BikeRagdollHandler::OnFrame() {
    // A thrown rider is no part of the bike any more, and ends with it only this way.
    if (!BikeScript) return player->Destroy();
    if (BikeScript->speed <= HeadOnSpeed) return;
    // Off the ground the ray slopes down by a quarter of its forward reach.
    const Vec3 direction = eventPoint->TransformDirection(BikeScript->grounded ? WorldForward : AirborneCrashRay);
    const auto hit = Shared<Physics>().Raycast(eventPoint->Position(), direction, CrashRayLength, LayersToCrash);
    // Hits within the bike's own hierarchy don't count.
    if (hit && &hit->collider->Object().Root() != &Object().Root()) CrashBike();
}

void BikeRagdollHandler::CrashBike() {
    BikeControl& bike = *BikeScript;
    // Further hits on a fallen bike add sound and impulse, but don't throw the rider again.
    const bool wasRiding = !std::exchange(bike.crash, true);
    if (player->Parent()) player->SetParent(nullptr);
    Log::Info("CrashBike:() [{}] CrashBIKE", Object().Root().name);
    if (animator_) animator_->SetEnabled(false);
    DisableRagdoll(true);
    if (wasRiding) ThrowRider();
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayOneShotCrash(player->Position());
    CrashForce();
    // A respawn that is already waiting checks for elimination itself, so no new routine is
    // needed.
    if (respawnPending_ || bike.RaceCompleted) return;

    // An earlier routine may still be in its grace period, and would put the riding layer back in
    // the middle of this crash.
    CrashRespawnCoroutine.Stop();
    CrashRespawnCoroutine = Run(bike.IsEliminated ? RemoveEliminated() : Respawn(RestTime()));
    if (!bike.isAIPlayer) Shared<OnBikeCrashed>().InvokeEvent();
}

/// The rider flies on, and the bike falls the way that it was leaning.
void BikeRagdollHandler::ThrowRider() {
    RigidBody& bike = BikeScript->GetRigidbody();
    // Works only once the limbs are no longer kinematic. At 20 m/s the rider keeps 9 and gains 3.5
    // upwards.
    for (const Limb& limb : limbs_) limb.body->velocity = bike.velocity * ThrowCarry + WorldUp * ThrowSpeed;
    bike.freezeRotation.z = false;
    bike.angularVelocity += myBike->Forward() * (Sign(BikeScript->MotorRotation) * ToppleSpin);
}

void BikeRagdollHandler::Recover() {
    // A respawn already under way keeps its delay; this cannot shorten it.
    if (respawnPending_) return;
    CrashRespawnCoroutine.Stop();
    CrashRespawnCoroutine = Run(Respawn(0));
}

Routine BikeRagdollHandler::Respawn(float delay) {
    respawnPending_ = true;
    SetCollisionLayer(neutralCollisionLayer);
    // Picked at random, so the bike may return to any of the kept points and not just the latest.
    const Ref<SceneObject> point = Chance().Pick(CrashResetTransforms);
    co_await Seconds(delay);
    // Knocked out of the race while lying there.
    if (BikeScript->IsEliminated) {
        co_await RemoveEliminated();
        co_return;
    }
    if (point) Guarded([this, place = point.Get()] { PlaceBikeAt(*place); });
    co_await EndOfFrame();

    if (BikeScript->RaceStarted || BikeScript->RaceCompleted) SetPlayerOnBike(true);
    // Cleared before the grace period, so that a crash during the blinking can start a new
    // respawn.
    respawnPending_ = false;
    BlinkBikeObject();
    co_await Seconds(ColliderResetTime);
    SetCollisionLayer(RidingLayer());
}

void BikeRagdollHandler::PlaceBikeAt(SceneObject& point) {
    const Pose pose = myBike == &point ? gridSlot_ : PoseBefore(point);
    BikeScript->PlaceAt(pose.position, pose.rotation);
    Respawned.Raise(point);
}

/// Somewhere on the road a little before the point, facing the way that the race runs.
Pose BikeRagdollHandler::PoseBefore(const SceneObject& point) const {
    const bool backward = BikeScript->gameplayData.CurrentTrackDirection == TrackDirection::BACKWARD;
    const Quat heading = Euler(0, point.EulerAngles().y + (backward ? 180.0f : 0.0f), 0);
    const Vec3 margin = heading * WorldRight * RoadMargin;
    // Up to 9 to either side, and below 10 to 15 back along the heading.
    Vec3 offset{randomValue(), 0, 0};
    offset.z = Chance().Range(-15.0f, -10.0f);

    // Drawn in towards the point, across the road first, until it is well on the road.
    Vec3 place = point.Position() + heading * offset;
    // An offset of 6 across and 12 back becomes 3 and 12, then 0 and 12, then 0 and 6. Each place
    // is tested before the next replaces it, and the last stands whatever is under it.
    for (const Vec3 share : {Vec3(0.5f, 0, 1), Vec3(0, 0, 1), Vec3(0, 0, 0.5f)}) {
        if (IsRoad(place - margin) && IsRoad(place + margin)) break;
        place = point.Position() + heading * (offset * share);
    }

    const auto ground = GroundBelow(place);
    if (!ground) return {place + WorldUp * 0.5f, heading};
    // With a radius of 0.3 and a pos_y of -0.1, the bike is set 0.4 above the ground.
    const float rideHeight = BikeScript->bikeWheels.setting.Radius - BikeScript->wheels[0].pos_y;
    return {ground->point + WorldUp * rideHeight, LookRotation(ProjectOnPlane(heading * WorldForward, ground->normal))};
}

Routine BikeRagdollHandler::RemoveEliminated() {
    SetCollisionLayer(neutralCollisionLayer);
    const float rest = RestTime();
    co_await Seconds(rest);
    BikeScript->DisablePlayerOnElimination();
}

void BikeRagdollHandler::BlinkBikeObject() {
    Run(Blink());
}

Routine BikeRagdollHandler::Blink() {
    bool shown = false;
    // Adds a fixed cost for each pass instead of measuring time. A ColliderResetTime of 1 gives
    // four passes, show, hide, show, hide, which is why everything is shown once more after the
    // loop.
    for (float spent = 0; spent < ColliderResetTime; spent += BlinkCost) {
        shown = !shown;
        co_await ShowOneByOne(shown);
        co_await Seconds(BlinkInterval);
    }
    co_await ShowOneByOne(true);
}

Routine BikeRagdollHandler::ShowOneByOne(bool shown) {
    for (const Ref<SceneObject>& object : ObjectsToBlink) {
        object->SetActive(shown);
        // One object changes per frame, so a pass lasts as many frames as there are objects.
        co_await NextFrame();
    }
}

void BikeRagdollHandler::UpdateCrashResetPosition(SceneObject& point) {
    // The oldest point is dropped first. One entered twice takes up two places.
    if (CrashResetTransforms.size() >= RespawnPointsKept) CrashResetTransforms.erase(CrashResetTransforms.begin());
    CrashResetTransforms.push_back(point);
}

void BikeRagdollHandler::RememberGridSlot() {
    gridSlot_ = {myBike->Position(), myBike->Rotation()};
}

bool BikeRagdollHandler::BikeHasCrashed() const {
    return BikeScript && BikeScript->crash;
}

// Undoes a crash. The limbs become kinematic before they are moved back, so that physics does not
// carry them off again, and the seat becomes the parent before the rider's local pose is set,
// because that pose is relative to the parent.
void BikeRagdollHandler::SetPlayerOnBike(bool positionAdjustment) {
    DisableRagdoll(false);
    for (const Limb& limb : limbs_) {
        limb.body->Object().SetLocalPosition(limb.rest.position);
        limb.body->Object().SetLocalRotation(limb.rest.rotation);
    }
    if (animator_) animator_->SetEnabled(true);
    BikeScript->crash = false;
    if (SceneObject* seat = BikeScript->bikeSetting.bikeMesh.Get(); player->Parent() != seat) player->SetParent(seat);
    if (!positionAdjustment) return;
    player->SetLocalPosition(myPosition);
    player->SetLocalRotation(myRotation);
}

// True turns the ragdoll on, with limbs moved by physics and their colliders enabled; false turns
// both off.
void BikeRagdollHandler::DisableRagdoll(bool active) {
    for (const Limb& limb : limbs_) limb.body->SetKinematic(!active);
    for (const Ref<Collider>& collider : limbColliders_) collider->SetEnabled(active);
}

void BikeRagdollHandler::CrashForce() {
    const Vec3 push{Chance().Range(-1.0f, 1.0f), 0.5f, 1};
    // The line of this impulse runs through the object's position, so it spins the bike only as
    // far as the centre of mass lies off that line.
    BikeScript->GetRigidbody().AddImpulseAtPosition(push, Object().Position() + push);
}

void BikeRagdollHandler::SetCollisionLayer(Layer layer) {
    for (const Ref<SceneObject>& object : CollidersToReset) object->layer = layer;
}

// Worked out anew on each call, because SwitchToAIPlayer can change the answer.
Layer BikeRagdollHandler::RidingLayer() const {
    return BikeScript->isAIPlayer ? layers::AIPlayer : layers::Player;
}

float BikeRagdollHandler::RestTime() {
    return Chance().Range(2.0f, 4.0f);
}

float BikeRagdollHandler::randomValue() {
    const float first = Chance().Range(-3.0f, 3.0f);
    // The product spans -9 to 9 but gathers near 0: 2 and -3 give -6, while 0.5 and 1 give 0.5.
    return first * Chance().Range(-3.0f, 3.0f);
}

}  // namespace kd
