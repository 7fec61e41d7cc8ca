#pragma once

#include "platform/render/PostProcess.h"
#include "platform/scene/Scene.h"

namespace kd {

class Camera;
class VirtualCamera;

/// What the menu's controller and the garage need of the showroom.
struct Showroom {
    Camera* camera = nullptr;
    /// Each on an object of its own. Only the menu's is active at first.
    VirtualCamera* menuCamera = nullptr;
    VirtualCamera* garageCamera = nullptr;
    VirtualCamera* ridersCamera = nullptr;
    VirtualCamera* modeSelectionCamera = nullptr;

    PostProcessVolume* volume = nullptr;  // on an object of its own
    PostProfile normalProfile;
    PostProfile modeSelectionProfile;

    /// Where the rider waits in the main menu, and where they walk to in the garage.
    SceneObject* firstTarget = nullptr;
    SceneObject* secondTarget = nullptr;
    Vec3 bikePosition{0};
    Vec3 bikeAngles{0};
    Vec3 riderPosition{0};
    Vec3 riderAngles{0};
};

/// The pit garage behind the menus, with its turntable, lights and cameras.
Showroom BuildShowroom(Scene& scene);

}  // namespace kd
