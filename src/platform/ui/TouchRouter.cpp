#include "platform/ui/TouchRouter.h"

#include "platform/ui/ScrollView.h"

namespace kd {
namespace {

/// A finger that stays within this many units of where it landed is still a tap.
constexpr float TapSlop = 14;
constexpr float WheelNotch = 110;  // units

const std::vector<Key>& AllKeys() {
    static const std::vector<Key> keys = ValuesOf<Key>();
    return keys;
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

bool TouchRouter::HasWork(const Input& input) const {
    return !input.Touches().empty() || !held_.empty() || input.Wheel() != 0 ||
           std::ranges::any_of(AllKeys(), [&](Key key) { return input.IsHeld(key); });
}

void TouchRouter::Route(const Input& input, std::span<const PlacedWidget> widgets) {
    widgets_ = widgets;
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Land(touch);
        } else if (captures_.contains(touch.finger)) {
            Follow(touch);
        }
    }
    UpdateHolds(input);
    if (!input.wantsText) ClickByKeys(input);
    if (input.Wheel() != 0) Scroll(input);
    widgets_ = {};
}

void TouchRouter::Land(const Touch& touch) {
    Drop(touch.finger);
    Control* control = ControlAt(touch.position);
    if (control && !Usable(control)) control = control->Object().FindInParents<ScrollView>();
    if (Usable(control) && control->FingerGrip() != Control::Grip::Hover) Grab(touch, *control);
}

void TouchRouter::Follow(const Touch& touch) {
    const Capture capture = captures_.at(touch.finger);
    const PlacedWidget* widget = Usable(capture.control.Get());
    if (!widget || touch.phase == TouchPhase::Canceled) return Drop(touch.finger);

    Control& control = *capture.control;
    const bool strayed = glm::distance(touch.position, capture.landed) > TapSlop * widget->pixelsPerUnit;
    if (strayed && control.FingerGrip() == Control::Grip::Tap) {
        if (auto* list = control.Object().FindInParents<ScrollView>(); Usable(list)) {
            Drop(touch.finger);
            if (!IsLifted(touch)) Grab(touch, *list);
            return;
        }
    }
    if (touch.delta != Vec2(0)) Point(touch, control);
    if (IsLifted(touch)) {
        Drop(touch.finger);
        if (!strayed || widget->Contains(touch.position)) Guarded([&] { control.OnClick(); });
    }
}

void TouchRouter::Grab(const Touch& touch, Control& control) {
    captures_[touch.finger] = {control, touch.position};
    Press(control);
    Point(touch, control);
}

void TouchRouter::Drop(int finger) {
    const auto capture = captures_.extract(finger);
    if (capture && capture.mapped().control) Release(*capture.mapped().control);
}

void TouchRouter::Point(const Touch& touch, Control& control) const {
    const PlacedWidget* widget = Usable(&control);
    if (!widget) return;
    const Vec2 position = widget->FromScreen(touch.position);
    const Pointer pointer{position, position - widget->FromScreen(touch.position - touch.delta), widget->size};
    Guarded([&] { control.OnPointer(pointer); });
}

void TouchRouter::UpdateHolds(const Input& input) {
    std::vector<Ref<Control>> held;
    const auto hold = [&](Control* control) {
        if (Usable(control) && control->FingerGrip() == Control::Grip::Hover &&
            std::ranges::count(held, control) == 0) {
            held.emplace_back(control);
        }
    };
    for (const Touch& touch : input.Touches()) {
        if (!IsLifted(touch) && !captures_.contains(touch.finger)) hold(ControlAt(touch.position));
    }
    for (const Key key : AllKeys()) {
        if (input.IsHeld(key) && !input.wantsText) hold(ControlFor(key));
    }

    // Releases go first, so that a thumb which slides from one button to the next leaves the second in charge.
    const auto before = std::exchange(held_, held);
    for (const auto& control : before) {
        if (control && std::ranges::count(held, control.Get()) == 0) Release(*control);
    }
    for (const auto& control : held) {
        if (std::ranges::count(before, control.Get()) == 0) Press(*control);
    }
}

void TouchRouter::ClickByKeys(const Input& input) const {
    for (const Key key : AllKeys()) {
        if (Control* control = input.WasPressed(key) ? ControlFor(key) : nullptr) Guarded([&] { control->OnClick(); });
    }
}

void TouchRouter::Scroll(const Input& input) const {
    const PlacedWidget* hit = WidgetAt(widgets_, input.WheelPosition());
    auto* list = hit ? hit->object->FindInParents<ScrollView>() : nullptr;
    if (Usable(list)) list->ScrollBy(-input.Wheel() * WheelNotch);
}

const PlacedWidget* TouchRouter::Usable(const Control* control) const {
    if (!control || !control->interactable) return nullptr;
    const auto found = std::ranges::find(widgets_, control, &PlacedWidget::control);
    return found != widgets_.end() && found->interactable ? &*found : nullptr;
}

Control* TouchRouter::ControlAt(Vec2 pixel) const {
    const PlacedWidget* hit = WidgetAt(widgets_, pixel);
    return hit ? hit->object->FindInParents<Control>() : nullptr;
}

Control* TouchRouter::ControlFor(Key key) const {
    const auto found = std::find_if(widgets_.rbegin(), widgets_.rend(), [&](const PlacedWidget& widget) {
        return widget.control && std::ranges::count(widget.control->keys, key) > 0 && IsTappable(widgets_, widget);
    });
    return found == widgets_.rend() ? nullptr : found->control;
}

void TouchRouter::Press(Control& control) {
    if (control.presses_++ == 0) Guarded([&] { control.pressed.Raise(); });
}

void TouchRouter::Release(Control& control) {
    if (--control.presses_ == 0) Guarded([&] { control.released.Raise(); });
}

}  // namespace kd
