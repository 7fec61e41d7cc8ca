#pragma once

#include "platform/ui/Slider.h"

namespace kd {

/// Returns a steering slider to the middle whenever it is not held.
class SteerController : public Component {
public:
    /// The slider is held.
    bool steer = false;
    Ref<Slider> steerSlider;

    void OnSteer(bool held) { steer = held; }
    void Steering(float /*amount*/) {}

private:
    void OnFrame() override {
        if (!steer) steerSlider->SetValue(0);
    }
};

/// Marks the rectangles that belong to the interface.
class TouchRect : public Component {
public:
    std::vector<Ref<RectTransform>> UIRectTransforms;
};

// Markers for the objects of a control set.
class MobileTouchController : public Component {};
class SteerControllType : public Component {};

}  // namespace kd
