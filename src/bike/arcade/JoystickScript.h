#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Control.h"

namespace kd {

class Image;

/// An on-screen stick. Its own rectangle takes the touches; its first child is the background, anchored at a point,
/// and that one's first child is the handle, with an image.
class JoystickScript : public Control {
public:
    enum class JoystickModeEnum {
        Fixed = 0,
        /// Comes to where the finger lands.
        Dynamic = 1,
        /// Comes to the finger, and is dragged along by it.
        Following = 2
    };

    JoystickModeEnum joystickMode = JoystickModeEnum::Fixed;
    /// How many directions it can point in; 0 for any.
    int directions = 0;
    /// One of those directions, in degrees anticlockwise from the right.
    float simmetryAngle = 90;
    // Shares of the background's radius.
    float deadZone = 0.2f;
    float clampZone = 1;
    /// The output is a unit vector, however far the stick is pushed.
    bool vectorMode = false;
    Color pressedColor{0.5f, 0.5f, 0.5f, 0.7f};

    bool IsWorking = false;
    Vec2 Output{0};

    JoystickScript() { pressedScale = 1; }

private:
    void OnCreate() override;
    Grip FingerGrip() const override { return Grip::Drag; }
    void OnPointer(const Pointer& pointer) override;

    void Release();
    Vec2 Snapped(Vec2 direction) const;

    Ref<RectTransform> background_, handle_;
    Ref<Image> handleImage_;
    Vec2 home_{0};
    Color restColor_;
    bool held_ = false;
};

/// Moves its object in the x-y plane with one stick and turns it with another.
class PlayerScript : public Component {
public:
    Ref<JoystickScript> joystickMove, joystickLook;
    float speed = 10;

private:
    void OnFrame() override;
};

}  // namespace kd
