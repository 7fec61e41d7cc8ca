/*
 * Assembles the visible and audible parts of a race bike and hands the control its references to
 * them. BuildRaceBikeLooks first builds the bike, then the rider on it, and the helpers then hang
 * lights, particles, shadow and rider components on these. They read objects made earlier, so the
 * order matters. Whether the bike is a computer rider's decides the model's use and whether it
 * gets knees and hand targets.
 */
#include "content/models/RaceBikeLooks.h"

#include "bike/AnimationController.h"
#include "bike/AnimatorSwitcher.h"
#include "bike/BikeControl.h"
#include "bike/BikeShadowController.h"
#include "bike/BikerMaterialHandler.h"
#include "bike/SurfaceTriggerDetector.h"
#include "content/models/BikeEffects.h"
#include "content/models/BikeSculptor.h"
#include "content/models/Catalogues.h"
#include "content/models/RiderAnimations.h"
#include "content/sounds/SoundBank.h"
#include "foundation/GameLayers.h"
#include "platform/audio/EventEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"

namespace kd {
namespace {

/// Where the right knee's slider is when the rider hangs off.
const Vec3 KneeDown{0.62f, 0.68f, -0.2f};
constexpr float KneeReach = 0.1f;

/// Each on-bike view as its eye and what it looks at. The second is the cockpit, which the meters are shown in.
const std::array<std::pair<Vec3, Vec3>, 7> CameraSpots{{{{0, 1.9f, -1.8f}, {0, 1, 6}},
                                                        {{0, 1.36f, 0.47f}, {0, -0.4f, 5}},
                                                        {{0.9f, 1.25f, 2.8f}, {0, 1.15f, 0}},
                                                        {{0.55f, 0.8f, -1.5f}, {0.2f, 0.7f, 3}},
                                                        {{-0.75f, 1.45f, -2.0f}, {0, 0.8f, 1}},
                                                        {{-2.3f, 0.55f, -0.5f}, {0, 0.8f, 0.35f}},
                                                        {{0, 1.5f, 1.7f}, {0, 1.2f, 0}}}};

void BindModel(BikeControl& control, const RaceBikeLooks& looks) {
    const BikeModel& bike = looks.bike;
    // Filled by position: both wheels, then both axles, with the front one first in each pair.
    control.bikeWheels.wheels = {bike.wheelFront, bike.wheelBack, bike.axleFront, bike.axleBack};
    BikeSetting& setting = control.bikeSetting;
    setting.MainBody = bike.mainBody;
    setting.bikeMesh = bike.bikeMesh;
    setting.bikeSteer = bike.steer;
    setting.bikerMan = looks.rider.root;

    // The views are added in the order of CameraSpots, so an index means the same in both. As
    // children of the frame they move with it, and their eye and target are in its coordinates.
    for (const auto& [eye, lookAt] : CameraSpots) {
        setting.cameraSwitchView.emplace_back(bike.frame->AddChild("CameraSpot", eye, LookRotation(lookAt - eye)));
    }
}

void AddLightAndParticles(BikeControl& control, SceneObject& frame, const BikeShape& shape) {
    auto& brakeLight = frame.AddChild("BrakeLight", BikeSculptor::TailLamp(shape) - WorldForward * 0.03f).Add<Light>();
    brakeLight.color = Color::Hex(0xff2a1c);
    // The lamp starts dark, with neither intensity nor range; the control receives it below.
    brakeLight.intensity = 0;
    brakeLight.range = 0;
    brakeLight.glowSize = 0.5f;
    control.bikeLights.brakeLights = {brakeLight};

    // Outlets 0 and 1 are both read, so a shape must have at least two, whatever its exhaust
    // style.
    const auto outlets = BikeSculptor::Outlets(shape);
    // Makes a new child at each call, so the smoke and the first flame share a place but not an
    // object.
    const auto atOutlet = [&](const char* name, int index) -> SceneObject& {
        return frame.AddChild(name, outlets[index].position, outlets[index].rotation);
    };
    BikeParticles& particles = control.bikeParticles;
    particles.shiftParticle1 = effects::AddBoostFlame(atOutlet("Flame", 0));
    particles.shiftParticle2 = effects::AddBoostFlame(atOutlet("Flame", 1));
    particles.smokeParticles = effects::AddIdleSmoke(atOutlet("Smoke", 0));
    // Just behind the rear axle, turned to face backwards and tilted 22 degrees up.
    particles.particlePoint = frame.AddChild("DustPoint", {0, 0.12f, BikeFrame::RearAxleZ - 0.2f}, Euler(-22, 180, 0));
    // A recipe rather than an object: the dust is added to whatever object is passed in when this
    // is called.
    particles.brakeParticlePrefab = [](SceneObject& object) { effects::AddDust(object); };
}

void AddShadow(SceneObject& root, float rootHeight) {
    // Undoes the root's height: a root 0.5 above the ground puts the holder at -0.47, which is 3
    // cm above the ground.
    SceneObject& holder = root.AddChild("Shadow", {0, 0.03f - rootHeight, 0.05f});
    SceneObject& quad = holder.AddChild("Blob");
    quad.SetLocalScale({1.2f, 1, 3});
    // The blob starts hidden, and the controller gets it through both of its fields.
    quad.SetActive(false);
    effects::AddBlobShadow(quad);
    auto& shadow = holder.Add<BikeShadowController>();
    shadow.shadowGameObeject = shadow.shadowQuad = quad;
}

// `side` is 1 for the right knee and -1 for the left, and mirrors the position across the bike.
void AddKnee(SceneObject& frame, float side) {
    SceneObject& knee = frame.AddChild("SurfaceTrigger", KneeDown * Vec3(side, 1, 1));
    knee.layer = layers::Knee;
    auto& trigger = knee.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = KneeReach;

    auto& sound = knee.Add<EventEmitter>(sounds::KneeSparks);
    // The sound plays from the start at volume 0, so it can be brought in by its volume alone.
    sound.playOnStart = true;
    sound.SetVolume(0);
    auto& detector = knee.Add<SurfaceTriggerDetector>();
    detector.KneeSparksSound = sound;
    detector.ParticleToDetect.SurfaceName = tags::Road;
    // Backward, and away from the road that the leaning bike has at its side.
    detector.ParticleToDetect.ParticleToEnable =
        effects::AddKneeSparks(knee.AddChild("Sparks", Vec3(0), LookRotation({-0.1f * side, 0.2f, -1})));
}

void AddRiderComponents(BikeControl& control, const RaceBikeLooks& looks) {
    SceneObject& rider = *looks.rider.root;
    auto& switcher = rider.Add<AnimatorSwitcher>();
    // The Animator must already be on the rider, so BuildRiderModel has to come first.
    switcher.animator = rider.Get<Animator>();
    switcher.CutSceneAnimator = riderAnimations::OnTheGrid();
    switcher.GameplayAnimator = riderAnimations::Riding();

    FillRiderSkins();
    auto& wardrobe = control.Object().Add<BikerMaterialHandler>();
    wardrobe.biker_material = RiderMaterial();
    wardrobe.BikerMeshReference = {looks.rider.mesh};

    // A computer rider stops here, without hand targets, knee triggers, sparks or their sound.
    if (control.isAIPlayer) {
        rider.Add<OpponentAnimationController>();
        return;
    }
    auto& animation = rider.Add<PlayerAnimationController>();
    animation.bike_controller = control;
    animation.IK_leftHandTarget = looks.bike.leftGrip;
    animation.IK_rightHandTarget = looks.bike.rightGrip;
    for (const float side : {1.0f, -1.0f}) AddKnee(*looks.bike.frame, side);
}

}  // namespace

RaceBikeLooks BuildRaceBikeLooks(BikeControl& control, int bikeIndex, float rootHeight) {
    // Read once here and again in AddRiderComponents, so isAIPlayer must not change in between.
    const ModelUse use = control.isAIPlayer ? ModelUse::Opponent : ModelUse::Player;
    RaceBikeLooks looks{.bike = BuildBikeModel(control.Object(), bikeIndex, use, rootHeight)};
    // The rider gets the frame's local position, because the riding postures use places on the
    // bike, such as the foot pegs, as they are.
    SceneObject& rider = looks.bike.bikeMesh->AddChild("Rider", looks.bike.frame->LocalPosition());
    looks.rider = BuildRiderModel(rider, use, riderAnimations::Riding());

    // Needs looks.rider to be filled, as it passes the rider's root on as bikerMan.
    BindModel(control, looks);
    AddLightAndParticles(control, *looks.bike.frame, BikeDesign::Of(bikeIndex).shape);
    AddShadow(control.Object(), rootHeight);
    AddRiderComponents(control, looks);
    return looks;
}

}  // namespace kd
