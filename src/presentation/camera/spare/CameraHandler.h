#pragma once

#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
class VirtualCamera;

/// A rig of virtual cameras for a race bike: one for low speed, one for high, one looking back and one for cut-scenes.
class CameraHandler : public Component {
public:
    Ref<BikeControl> bike_controller;
    std::vector<Ref<SceneObject>> canvases;
    std::vector<Ref<VirtualCamera>> cam_references;
    Ref<VirtualCamera> backCamera;
    Ref<VirtualCamera> IdleCamera;
    Ref<VirtualCamera> CutSceneCamera;
    Ref<VirtualCamera> SpeedCamera;
    Ref<VirtualCamera> CurrentViewCam;
    Ref<SceneObject> CustomLookAt;
    Ref<SceneObject> FollowAt;
    Ref<SceneObject> target;
    Vec3 position_offset{0};
    Quat rotation = NoRotation;
    Quat rotation_offset = NoRotation;
    Quat targetRotation = NoRotation;
    Quat targetRotationToLerp = NoRotation;
    float move_speed_modifier = 1;
    float look_speed_modifier = 1;
    float base_movement_speed = 0;
    bool _gameplayCameraIsActive = false;

    /// True shows the back camera in place of the gameplay cameras.
    void ToggleCamera(bool isFront);
    void ToggleMotoController(bool isFront) { ToggleCamera(isFront); }

private:
    void OnStart() override { Invoke(&CameraHandler::Assemble, 1); }
    void OnFrame() override;

    void Assemble();
    void TakeTarget();
    void ShowGameplayCameras(bool show);
};

}  // namespace kd
