#pragma once

#include <vector>

#include "foundation/GameLayers.h"
#include "platform/scene/Component.h"

namespace kd {

class Animator;
class BikeControl;
class RigidBody;

/// Sits on a rider. Throws them off as a ragdoll in a crash, and puts rider and bike back on the track afterwards.
class BikeRagdollHandler : public Component {
public:
    Ref<SceneObject> myBike;
    Ref<SceneObject> player;  // the rider's root
    /// Where the ray that looks for head-on crashes starts, and which way it points.
    Ref<SceneObject> eventPoint;
    LayerMask LayersToCrash;
    std::vector<Ref<SceneObject>> BodyColliders;
    std::vector<Ref<SceneObject>> RagdollColliders;
    std::vector<Ref<SceneObject>> ObjectsToBlink;
    Ref<BikeControl> BikeScript;
    /// How long a bike passes through the others after its respawn.
    float ColliderResetTime = 3.5f;
    std::vector<Ref<SceneObject>> CollidersToReset;
    /// The last respawn points passed, oldest first. The bike itself stands for its grid slot.
    std::vector<Ref<SceneObject>> CrashResetTransforms;
    Layer neutralCollisionLayer = layers::NeutralCollision;
    Task CrashRespawnCoroutine;
    Vec3 myPosition{0};
    Quat myRotation = NoRotation;
    /// Raised when the bike is back on the track, with the respawn point that it stands before, or with the bike.
    Event<SceneObject&> Respawned;

    void CrashBike();
    /// The respawn without the crash, for a bike that is stuck.
    void Recover();
    void UpdateCrashResetPosition(SceneObject& point);
    /// Takes the bike's present pose as its grid slot.
    void RememberGridSlot();
    bool BikeHasCrashed() const;
    void SetPlayerOnBike(bool positionAdjustment);
    /// The ragdoll is limp while `active`, and follows the animation otherwise.
    void DisableRagdoll(bool active);
    void CrashForce();
    void BlinkBikeObject();
    static float RestTime();
    static float randomValue();

private:
    struct Limb {
        Ref<RigidBody> body;
        Pose rest;  // under its parent
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void ThrowRider();
    void SetCollisionLayer(Layer layer);
    Layer RidingLayer() const;
    Routine Respawn(float delay);
    void PlaceBikeAt(SceneObject& point);
    Pose PoseBefore(const SceneObject& point) const;
    Routine Blink();
    Routine ShowOneByOne(bool shown);
    Routine RemoveEliminated();

    Ref<Animator> animator_;
    std::vector<Limb> limbs_;
    std::vector<Ref<Collider>> limbColliders_;
    Pose gridSlot_;
    bool respawnPending_ = false;
};

}  // namespace kd
