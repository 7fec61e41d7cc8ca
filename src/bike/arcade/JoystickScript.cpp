/*
 * Turns a finger's place into a stick output of at most unit length, which PlayerScript reads each
 * frame to move and turn its object. A touch runs through OnPointer, and Release puts everything
 * back to how OnCreate found it.
 */
#include "bike/arcade/JoystickScript.h"

#include "platform/ui/Image.h"

namespace kd {

void JoystickScript::OnCreate() {
    background_ = Object().Child(0).Get<RectTransform>();
    handle_ = background_->Object().Child(0).Get<RectTransform>();
    handleImage_ = handle_->Object().Get<Image>();
    home_ = background_->anchoredPosition;
    restColor_ = handleImage_->color;
    // Release writes the home position and the resting colour, so both must be read before it.
    Release();
    released.Subscribe(*this, &JoystickScript::Release);
}

void JoystickScript::OnPointer(const Pointer& pointer) {
    const Vec2 anchorPoint = pointer.size * background_->anchorMin;
    const Vec2 finger = pointer.position - anchorPoint;
    Vec2& centre = background_->anchoredPosition;
    if (!std::exchange(held_, true)) {
        // Moving the centre under the finger makes the push zero, so a touch starts without
        // output.
        if (joystickMode != JoystickModeEnum::Fixed) centre = finger;
        handleImage_->color = pressedColor;
    }

    const float radius = background_->sizeDelta.x / 2;
    const float dead = deadZone * radius;
    const float reach = clampZone * radius;
    const float pushed = glm::distance(finger, centre);
    const Vec2 direction = Normalized(finger - centre);

    IsWorking = pushed > dead;
    // With a radius of 100 and the default zones, a push of 60 gives (60 - 20) / (100 - 20) = 0.5.
    const float strength = vectorMode || pushed >= reach ? 1 : InverseLerp(dead, reach, pushed);
    Output = IsWorking ? Snapped(direction) * strength : Vec2(0);
    handle_->anchoredPosition = Output * reach;

    if (joystickMode == JoystickModeEnum::Following && pushed > reach) {
        // The clamp works in the control's own space, hence the anchor is subtracted last.
        centre = glm::clamp(pointer.position - direction * reach, Vec2(radius), pointer.size - radius) - anchorPoint;
    }
}

// With 8 directions and an axis of 90 degrees, a finger at 50 is -0.89 sectors off, rounds to -1
// and gives 45.
Vec2 JoystickScript::Snapped(Vec2 direction) const {
    if (directions <= 0) return direction;
    const float sector = 2 * Pi / float(directions);
    const float axis = simmetryAngle * DegToRad;
    const float angle = axis + std::round((std::atan2(direction.y, direction.x) - axis) / sector) * sector;
    return {std::cos(angle), std::sin(angle)};
}

void JoystickScript::Release() {
    held_ = IsWorking = false;
    Output = handle_->anchoredPosition = Vec2(0);
    background_->anchoredPosition = home_;
    handleImage_->color = restColor_;
}

void PlayerScript::OnFrame() {
    Object().SetPosition(Object().Position() + Vec3(joystickMove->Output, 0) * (speed * Time::Delta()));
    const Vec2 look = joystickLook->Output;
    // Stick up is 0 degrees and right is -90; a released stick keeps the last heading.
    if (joystickLook->IsWorking) Object().SetEulerAngles({0, 0, std::atan2(-look.x, look.y) * RadToDeg});
}

}  // namespace kd
