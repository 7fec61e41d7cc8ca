#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Orbits a showcased bike: by itself, by the player's drag, or to a preset view. Angles are in degrees.
class GarageCamera : public Component {
public:
    Ref<SceneObject> target;
    /// Where the target is eased to.
    Vec3 bikePosition{0};
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    /// Holds the camera at the current preset.
    bool clampCam = false;
    /// The same, for a close-up of the rider.
    bool clampchar = false;
    /// Stops the camera altogether.
    bool map = false;

    float autoRotateSpeed = 1;
    float autoRotateValue = 2;
    float distance = 1.5f;
    float yMinLimit = -20;  // of the pitch
    float yMaxLimit = 80;
    float smoothTime = 2;  // a rate: higher is quicker
    float xSpeed = 1;
    float ySpeed = 1;
    float rotationXAxis = 0;
    float rotationYAxis = 0;
    float rotationZAxis = 0;
    float velocityX = 0;  // a frame, at 60 frames a second
    float velocityY = 0;
    Vec2 pointer{0};
    float rotateTime = 0;
    float rot = 0;
    // From the target to the middle of the orbit.
    Vec3 lookAt{0};
    Vec3 lookAtCHAR{0};

    /// The current preset. Each list has an entry for every preset.
    int temp = 0;
    std::vector<Vec2> presets;  // pitch and yaw
    std::vector<float> presetDistance;
    std::vector<Vec3> lookAtOffset;
    std::vector<float> presetXLimitMin;  // of the yaw
    std::vector<float> presetXLimitMax;
    std::vector<Vec3> bodyparts;

    // Kept for the designers; the orbit does not use them.
    Ref<SceneObject> startPos, endPos, cam1, cam2;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool zoomIn = false, zoomOut = false;

    // Each of these moves one frame's step towards preset `index`.
    void PresetRotation(int index);
    void DefaultPresetRotation(int index);
    void PresetClamp(int index);
    void PresetRotationChar(int index);
    /// Counts this frame; after five seconds the camera turns by itself again.
    void Timer();
    void SetOrthographic() {}
    static float ClampAngle(float angle, float min, float max);
    static bool IsPointerOverUIObject();

private:
    void OnStart() override { Run(FaceTarget()); }
    void OnFrame() override;

    Routine FaceTarget();
    void FollowDrag();
    void Orbit();
    void ClampPitch() { rotationXAxis = ClampAngle(rotationXAxis, yMinLimit, yMaxLimit); }
};

}  // namespace kd
