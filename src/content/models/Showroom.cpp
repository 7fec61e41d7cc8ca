/*
 * Builds the set behind the menu: a pit garage, a turning platform, four camera shots, lighting
 * and the spots for the rider. Each shot is described by what it looks at, and AddShot works out
 * where the camera stands. The garage shot also gets an orbit control that starts from the same
 * numbers. BuildShowroom gathers pointers to the objects it makes, with the places and profiles,
 * into a Showroom for its caller; the objects themselves belong to the scene.
 */
#include "content/models/Showroom.h"

#include "content/models/PitGarage.h"
#include "content/models/Turntable.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/VirtualCamera.h"
#include "presentation/camera/GarageCamera.h"

namespace kd {
namespace {

const Vec3 BikeAngles{0, -98, 0};
// The walk leads towards the cameras, which the rider faces at either end of it.
const Vec3 FirstSpot{1.45f, 0, 1.55f};
// Has to stay above RidersShot, whose subject is worked out from it while the file's constants are
// initialised from top to bottom.
const Vec3 SecondSpot{2.1f, 0, 0.1f};

struct Shot {
    const char* name;
    Vec3 subject;
    Vec2 angles;  // pitch and yaw
    float distance;
    /// Leaves room for the screen's panels, in halves of the screen.
    Vec2 shift;
};

const Shot MenuShot{"MenuCamera", {0.3f, 0.95f, 0}, {5, 4}, 5.5f, {0.2f, 0.06f}};
const Shot GarageShot{"GarageCamera", {0, 0.78f, 0}, {4, 48}, 5.2f, {-0.35f, 0.04f}};
/// The whole rider, between the garage's tabs and the strip of riders to choose from.
const Shot RidersShot{"RidersCamera", SecondSpot + Vec3(0, 0.95f, 0), {3, -14}, 6.2f, {-0.1f, 0.06f}};
const Shot ModeShot{"ModeSelectionCamera", {0, 1.2f, 0}, {3, 24}, 6.6f, {0, 0}};

VirtualCamera& AddShot(Scene& scene, const Shot& shot, bool active) {
    const Quat rotation = Euler(shot.angles.x, shot.angles.y, 0);
    // Steps back from the subject against the view direction, so the subject lies `distance` ahead
    // on the camera's axis. The lens shift then moves it off the middle of the screen.
    SceneObject& object = scene.AddObject(shot.name, shot.subject - rotation * WorldForward * shot.distance, rotation);
    auto& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = 34;
    camera.lensShift = shot.shift;
    camera.noise = {0.15f, 0.15f};
    object.SetActive(active);
    return camera;
}

/// Lets the player drag the view round the bike; it eases back when they let go.
void AddOrbit(SceneObject& camera, SceneObject& platform) {
    auto& orbit = camera.Add<GarageCamera>();
    orbit.target = platform;
    orbit.clampCam = true;
    orbit.yMinLimit = 0;
    orbit.yMaxLimit = 35;
    // The angles, distance and subject repeat GarageShot, both as the current view and as the one
    // preset, so that the orbit starts from the fixed shot without a jump.
    orbit.rotationXAxis = GarageShot.angles.x;
    orbit.rotationYAxis = GarageShot.angles.y;
    orbit.distance = GarageShot.distance;
    orbit.lookAt = GarageShot.subject;
    orbit.presets = {GarageShot.angles};
    orbit.presetDistance = {GarageShot.distance};
    orbit.lookAtOffset = {GarageShot.subject};
}

Environment StudioLight() {
    return {.sky = {.zenith = Color::Hex(0x39445f),
                    .horizon = Color::Hex(0x5d6c90),
                    .cloudCover = 0,
                    .sunSize = 0,
                    .studioLights = 1},
            .sun = {.direction = glm::normalize(Vec3(0.3f, -0.8f, 0.55f)),
                    .color = Color::Hex(0xfff6ec),
                    .intensity = 0.7f},
            .ambient = {Color::Hex(0x8e98b0), Color::Hex(0x858a98), Color::Hex(0x55525a)},
            .fog = {.color = Color::Hex(0x2a3148), .density = 0}};
}

}  // namespace

Showroom BuildShowroom(Scene& scene) {
    SceneObject& room = scene.AddObject("Showroom");
    room.Add<SceneEnvironment>().environment = StudioLight();
    BuildPitGarage(room);
    // The fixed angles are on the parent and the turning is on its child, so Turntable can
    // overwrite its own object's angles without losing them.
    SceneObject& platform = room.AddChild("Platform", Vec3(0), Euler(BikeAngles));
    SceneObject& turning = platform.AddChild("Turning");
    turning.Add<Turntable>().isPlatform = true;
    BuildPlatform(turning);

    Showroom showroom{.menuCamera = &AddShot(scene, MenuShot, true),
                      .garageCamera = &AddShot(scene, GarageShot, false),
                      .ridersCamera = &AddShot(scene, RidersShot, false),
                      .modeSelectionCamera = &AddShot(scene, ModeShot, false),
                      .volume = &scene.AddObject("PostProcess").Add<PostProcessVolume>(),
                      .normalProfile = {.contrast = 1.05f, .saturation = 1.05f, .vignette = 0.4f},
                      .modeSelectionProfile = {.exposure = 0.8f, .vignette = 0.5f, .blur = 0.8f},
                      .firstTarget = &room.AddChild("FirstSpot", FirstSpot),
                      .secondTarget = &room.AddChild("SecondSpot", SecondSpot),
                      .bikePosition = {0, PlatformHeight, 0},
                      .bikeAngles = BikeAngles,
                      .riderPosition = FirstSpot,
                      .riderAngles = EulerAngles(LookRotation(SecondSpot - FirstSpot))};
    // The result carries both profiles so that the menu can swap them; the volume starts with the
    // normal one.
    showroom.volume->profile = showroom.normalProfile;
    AddOrbit(showroom.garageCamera->Object(), platform);

    SceneObject& eye = scene.AddObject("Main Camera");
    showroom.camera = &eye.Add<Camera>();
    showroom.camera->backdrop = Backdrop::Color;
    showroom.camera->farClip = 40;
    eye.Add<CameraDirector>().blendSeconds = 0.9f;
    return showroom;
}

}  // namespace kd
