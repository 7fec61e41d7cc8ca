#pragma once

#include "platform/ui/Button.h"

namespace kd {

class Image;
class InputController;

/// A button that can refuse a click which comes hard on another such button's.
class MultiTouchControlButton : public Button {
public:
    static inline bool touchable = true;

    /// False makes it wait for `touchable`.
    bool multiTouchable = true;

    void Click() override;

private:
    void OnDestroy() override;

    Task timer_;
};

/// Turns what is held of the riding buttons into the input controller's calls. The boost opens the throttle too, so
/// that one thumb can do both, and a brake closes it.
class RidingButtons : public Component {
public:
    Ref<InputController> input;
    std::vector<Ref<Control>> throttles, brakes;
    Ref<Control> left, right, boost;
    Ref<Image> boostMeter;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Apply();

    bool wasCrashed_ = false;
    bool wasDriving_ = false;
};

/// Sets the "Horizontal" axis from how far a finger has moved sideways on the pad of its object.
class SwipeSteering : public Component {
public:
    /// The swipe for full lock, in canvas units.
    float reach = 90;
    /// Moves with the axis.
    Ref<RectTransform> knob;

private:
    void OnEnable() override;
    void OnDisable() override { Steer(0); }
    void Steer(float amount);

    float amount_ = 0;
};

}  // namespace kd
