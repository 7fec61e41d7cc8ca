#pragma once

#include "platform/ui/Control.h"

namespace kd {

/// A value along a horizontal track.
class Slider : public Control {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0, maxValue = 1;
    /// A finger sets multiples of this, unless it is 0.
    float step = 0;
    /// The track ends this far short of each side.
    float endMargin = 0;
    /// Their anchors follow the value. Both are optional.
    Ref<RectTransform> fill, handle;

    Event<float> changed;

    float Value() const { return value_; }
    /// Raises `changed` if it does.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnEnable() override { SetValueWithoutNotify(value_); }
    Grip FingerGrip() const override { return Grip::Drag; }
    void OnPointer(const Pointer& pointer) override;

    float value_ = 0;
};

}  // namespace kd
