/*
 * Turns fingers, keys and the wheel into presses, pointer moves, clicks and scrolling on the
 * widgets of one layout. A finger that lands on a tap or drag control is captured by it; hover
 * controls are worked out afresh by UpdateHolds, so a thumb can slide between them. Both ways
 * count in a control's `presses_`, so each Press needs its Release. Lookups go through `widgets_`,
 * which Route fills on entry and clears at the end. HasWork tells beforehand whether Route has
 * anything to do.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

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

/// What a layout would find of a held control without making one: whether it could still be used.
bool MayStillBeUsed(const Control* control) {
    if (!control || !control->interactable || !control->IsActiveAndEnabled() || !Ui::IsShown(control->Object())) {
        return false;
    }
    // A group governs everything below it, so the whole chain of parents is checked.
    for (const SceneObject* object = &control->Object(); object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (group && group->IsEnabled() && (group->alpha <= 0 || !group->interactable)) return false;
    }
    return true;
}

}  // namespace

bool TouchRouter::HasWork(const Input& input) const {
    const bool anyHeld = std::ranges::any_of(AllKeys(), [&](Key key) { return input.IsHeld(key); });
    // With nothing down, controls still held from before need one more Route to release them.
    if (input.Touches().empty() && !anyHeld) return !held_.empty() || input.Wheel() != 0;
    return !IsHoldingSteady(input);
}

/// The same fingers and keys are down, unmoved, as when the holds were last updated, and every control that they
/// hold is still there. Something that comes in front of a held control takes it when a finger or a key next moves.
bool TouchRouter::IsHoldingSteady(const Input& input) const {
    // `steady_` is empty when the last update met something that has to be looked at again.
    if (!steady_ || input.wantsText || input.Wheel() != 0) return false;
    const auto& touches = input.Touches();
    const bool fingersSteady =
        touches.size() == steady_->fingers.size() && std::ranges::all_of(touches, [&](const Touch& touch) {
            return touch.phase == TouchPhase::Stationary && std::ranges::count(steady_->fingers, touch.finger) > 0;
        });
    const bool keysSteady = std::ranges::all_of(AllKeys(), [&](Key key) {
        // A key let go and pressed again between two frames looks held in both, so the presses and
        // releases are asked for too.
        return !input.WasPressed(key) && !input.WasReleased(key) &&
               input.IsHeld(key) == (std::ranges::count(steady_->keys, key) > 0);
    });
    const auto inUse = [](const Ref<Control>& control) { return MayStillBeUsed(control.Get()); };
    return fingersSteady && keysSteady && std::ranges::all_of(held_, inUse) &&
           std::ranges::all_of(captures_, [&](const auto& capture) { return inUse(capture.second.control); });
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
    // Comes after the loop because it skips the fingers that are captured by now.
    UpdateHolds(input);
    // While text is being typed, keys are letters and must not click controls.
    if (!input.wantsText) ClickByKeys(input);
    if (input.Wheel() != 0) Scroll(input);
    // The span borrows the caller's list, which may not outlive this call.
    widgets_ = {};
}

void TouchRouter::Land(const Touch& touch) {
    // A leftover capture under the same finger is released first, or its press would never be
    // taken back.
    Drop(touch.finger);
    Control* control = ControlAt(touch.position);
    // A control that cannot be used lets the list around it have the finger, so the list still
    // scrolls.
    if (control && !Usable(control)) control = control->Object().FindInParents<ScrollView>();
    // Hover controls are left to UpdateHolds.
    if (Usable(control) && control->FingerGrip() != Control::Grip::Hover) Grab(touch, *control);
}

void TouchRouter::Follow(const Touch& touch) {
    // A copy, because Drop removes the entry while its contents are still needed.
    const Capture capture = captures_.at(touch.finger);
    const PlacedWidget* widget = Usable(capture.control.Get());
    // A control that vanished, was disabled or lost its touch is released without a click.
    if (!widget || touch.phase == TouchPhase::Canceled) return Drop(touch.finger);

    Control& control = *capture.control;
    // The slop is in units: at 2 pixels per unit a finger may move 28 pixels.
    const bool strayed = glm::distance(touch.position, capture.landed) > TapSlop * widget->pixelsPerUnit;
    // A tap that turns into a drag passes to the surrounding list, and the first control gets no
    // click. Without a usable list it stays captured.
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
        // Within the slop a lift just past the edge still clicks; after straying, the finger must
        // be over the widget. `released` has been raised before the click.
        if (!strayed || widget->Contains(touch.position)) Guarded([&] { control.OnClick(); });
    }
}

void TouchRouter::Grab(const Touch& touch, Control& control) {
    captures_[touch.finger] = {control, touch.position};
    Press(control);
    // Reports the position at once, so a slider jumps to the finger without waiting for it to
    // move.
    Point(touch, control);
}

void TouchRouter::Drop(int finger) {
    // The entry is gone before `released` is raised.
    const auto capture = captures_.extract(finger);
    if (capture && capture.mapped().control) Release(*capture.mapped().control);
}

void TouchRouter::Point(const Touch& touch, Control& control) const {
    // Checked again, since a handler of `pressed` may just have switched the control off.
    const PlacedWidget* widget = Usable(&control);
    if (!widget) return;
    const Vec2 position = widget->FromScreen(touch.position);
    // Both points are converted and then subtracted, so the distance is in the widget's own units.
    const Pointer pointer{position, position - widget->FromScreen(touch.position - touch.delta), widget->size};
    Guarded([&] { control.OnPointer(pointer); });
}

void TouchRouter::UpdateHolds(const Input& input) {
    std::vector<Ref<Control>> held;
    // Starts out filled; whatever needs another look next frame empties it, and later fingers and
    // keys are then not recorded.
    steady_.emplace();
    const auto hold = [&](Control* control) {
        if (Usable(control) && control->FingerGrip() == Control::Grip::Hover) {
            // Two fingers on one control make a single hold.
            if (std::ranges::count(held, control) == 0) held.emplace_back(control);
        } else {
            // Reached also when nothing lies under the finger, so that a control that appears
            // there is found.
            steady_.reset();
        }
    };
    for (const Touch& touch : input.Touches()) {
        if (IsLifted(touch)) {
            steady_.reset();
        } else if (!captures_.contains(touch.finger)) {
            hold(ControlAt(touch.position));
        }
        if (steady_) steady_->fingers.push_back(touch.finger);
    }
    for (const Key key : AllKeys()) {
        if (!input.IsHeld(key)) continue;
        input.wantsText ? steady_.reset() : hold(ControlFor(key));
        if (steady_) steady_->keys.push_back(key);
    }

    // Releases go first, so that a thumb which slides from one button to the next leaves the second in charge.
    const auto before = std::exchange(held_, held);
    // `held_` is already up to date when the handlers run, and the loops walk local lists that
    // handlers cannot alter.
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
    // The nearest list around the widget is the sole candidate; if it cannot be used, nothing
    // scrolls.
    auto* list = hit ? hit->object->FindInParents<ScrollView>() : nullptr;
    if (Usable(list)) list->ScrollBy(-input.Wheel() * WheelNotch);
}

const PlacedWidget* TouchRouter::Usable(const Control* control) const {
    if (!control || !control->interactable) return nullptr;
    // The control must also have been placed by the current layout, so outside Route the answer is
    // null.
    const auto found = std::ranges::find(widgets_, control, &PlacedWidget::control);
    return found != widgets_.end() && found->interactable ? &*found : nullptr;
}

Control* TouchRouter::ControlAt(Vec2 pixel) const {
    const PlacedWidget* hit = WidgetAt(widgets_, pixel);
    // Climbs from what was hit, so a touch on a button's label finds the button.
    return hit ? hit->object->FindInParents<Control>() : nullptr;
}

Control* TouchRouter::ControlFor(Key key) const {
    // Searched from the back: if two controls share a key, the later widget gets it.
    const auto found = std::find_if(widgets_.rbegin(), widgets_.rend(), [&](const PlacedWidget& widget) {
        return widget.control && std::ranges::count(widget.control->keys, key) > 0 && IsTappable(widgets_, widget);
    });
    return found == widgets_.rend() ? nullptr : found->control;
}

void TouchRouter::Press(Control& control) {
    // Several fingers and keys may press one control; the first press and the last release raise
    // the events.
    if (control.presses_++ == 0) Guarded([&] { control.pressed.Raise(); });
}

void TouchRouter::Release(Control& control) {
    // Without an earlier Press the count would drop to -1, and the next Press would raise nothing.
    if (--control.presses_ == 0) Guarded([&] { control.released.Raise(); });
}

}  // namespace kd
