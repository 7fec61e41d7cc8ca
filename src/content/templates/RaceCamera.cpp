/*
 * Builds the player's race view from two cameras: the one of order 1 draws the race, and its child
 * of order 2 lays the speed streaks over it. The streaks sit on a layer that the first camera
 * leaves out and the second draws alone, so they appear once. BuildRaceCamera hands the streaks
 * and the second camera to the BikeCamera, while AddRaceCameraSupport adds the objects that belong
 * to the scene and not to the camera.
 */
#include "content/templates/RaceCamera.h"

#include "foundation/GameLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcess.h"
#include "presentation/camera/BikeCamera.h"
#include "presentation/camera/CameraShakeHandler.h"
#include "presentation/camera/DynamicCamera.h"
#include "presentation/quality/GameplayEnvironmentQuality.h"

namespace kd {
namespace {

/// A ring of streaks that fly past the edges of the view. The camera sets their speed; at rest they have no length.
ParticleSystem& AddSpeedStreaks(SceneObject& camera) {
    // The half turn about y points the emitter's z axis from z = 11 back at the camera.
    SceneObject& object = camera.AddChild("SpeedParticle", {0, 0, 11}, Euler(0, 180, 0));
    object.layer = layers::CameraEffects;
    auto& streaks = object.Add<ParticleSystem>();
    streaks.playOnEnable = false;
    streaks.worldSpace = false;
    streaks.maxParticles = 32;
    // With a life of 0.25 s, 100 a second keeps about 25 streaks alive, which stays under the cap
    // of 32.
    streaks.emissionRate = 100;
    streaks.ringRadius = 4.2f;
    streaks.boxSize = {3, 1, 3};
    streaks.coneAngle = 0;
    streaks.lifetime = 0.25f;
    streaks.startSpeed = 0;
    streaks.startSize = 0.04f;
    streaks.startColor = colors::White.WithAlpha(0.45f);
    streaks.fadeIn = 0.35f;
    streaks.endTint = colors::White;
    streaks.stretch = 0.04f;
    return streaks;
}

Camera& AddEffectsCamera(SceneObject& parent) {
    auto& camera = parent.AddChild("EffectsCamera").Add<Camera>();
    camera.order = 2;
    // Keeps the picture that the first camera has drawn; a cleared backdrop would hide the race
    // behind the streaks.
    camera.backdrop = Backdrop::Keep;
    camera.layers = {layers::CameraEffects};
    return camera;
}

}  // namespace

void BuildRaceCamera(SceneObject& object) {
    object.name = "BikeCamera";
    auto& camera = object.Add<Camera>();
    camera.order = 1;
    camera.layers = ~LayerMask{layers::MiniMap, layers::CameraEffects};

    // Low over the road, which makes it rush by, and with the rider under the horizon, clear of the way ahead.
    auto& chase = object.Add<BikeCamera>();
    chase.Angle = 7;
    chase.PositionOffset.y = 0.8f;
    chase.lineOfSightMask = {layers::Fence};
    chase.onBikeMask = {layers::Fence, Layer::Default};
    chase._speedParticles = AddSpeedStreaks(object);
    chase._ui_camera = AddEffectsCamera(object);
    // Taken from the BikeCamera's own base, so the two cannot start out with different angles.
    camera.fieldOfView = chase.baseFieldOfView;
    object.Add<CameraShakeHandler>();
}

void AddRaceCameraSupport(Scene& scene) {
    scene.AddObject("DynamicCamera").Add<DynamicCamera>();

    SceneObject& finish = scene.AddObject("PostProcess");
    // Starts switched off. The list below names it for Beautiful and Fantastic, and for no other
    // quality.
    finish.SetActive(false);
    finish.Add<PostProcessVolume>().profile = {
        .exposure = 1.02f, .contrast = 1.06f, .saturation = 1.08f, .vignette = 0.3f};
    scene.AddObject("PostProcessQuality").Add<GameplayEnvironmentQuality>().environmentObjects = {
        {Quality::Beautiful, {finish}}, {Quality::Fantastic, {finish}}};
}

}  // namespace kd
