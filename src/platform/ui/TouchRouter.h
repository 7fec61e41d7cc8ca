#pragma once

#include <map>
#include <optional>

#include "platform/ui/Control.h"
#include "platform/ui/WidgetTree.h"

namespace kd {

/// Turns each frame's fingers, keys and wheel into the presses, drags and clicks of the controls.
class TouchRouter {
public:
    /// Whether there is anything to route, without laying anything out. Fingers and keys that stay down on the
    /// controls that they hold need nothing: in a race, the layout of the whole interface in every frame would cost
    /// a fifth of its game logic.
    bool HasWork(const Input& input) const;
    void Route(const Input& input, std::span<const PlacedWidget> widgets);

private:
    /// A finger that belongs to a control.
    struct Capture {
        Ref<Control> control;
        Vec2 landed{0};
    };

    void Land(const Touch& touch);
    void Follow(const Touch& touch);
    void Grab(const Touch& touch, Control& control);
    void Drop(int finger);
    void Point(const Touch& touch, Control& control) const;
    void UpdateHolds(const Input& input);
    bool IsHoldingSteady(const Input& input) const;
    void ClickByKeys(const Input& input) const;
    void Scroll(const Input& input) const;

    /// Null unless it is on the screen and interactable.
    const PlacedWidget* Usable(const Control* control) const;
    Control* ControlAt(Vec2 pixel) const;
    Control* ControlFor(Key key) const;
    static void Press(Control& control);
    static void Release(Control& control);

    std::span<const PlacedWidget> widgets_;  // during Route
    std::map<int, Capture> captures_;
    /// What free fingers and held keys are pressing.
    std::vector<Ref<Control>> held_;
    /// The fingers and keys that were down when the holds were last updated, if each of them had its control.
    struct Holding {
        std::vector<int> fingers;
        std::vector<Key> keys;
    };
    std::optional<Holding> steady_;
};

}  // namespace kd
