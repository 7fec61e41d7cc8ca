/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. A
 * finger's place on the track becomes a share, then a value, and goes through SetValue like any
 * other change.
 */
#include "platform/ui/Slider.h"

namespace kd {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) changed.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPointer(const Pointer& pointer) {
    const float value =
        Lerp(minValue, maxValue, InverseLerp(endMargin, pointer.size.x - endMargin, pointer.position.x));
    // Dividing gives 0.35 where multiplying by the step gives 0.35000002.
    SetValue(step > 0 ? std::round(value / step) / (1 / step) : value);
}

}  // namespace kd
