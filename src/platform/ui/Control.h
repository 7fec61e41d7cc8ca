#pragma once

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace kd {

/// A finger as a control sees it: in the control's own units, from its bottom left corner.
struct Pointer {
    Vec2 position{0};
    Vec2 delta{0};
    /// Of the control.
    Vec2 size{0};
};

/// A widget that takes the touches on its rectangle. Its object's name is its id, "screen.widget".
/// It is drawn pushed in while it is pressed and dimmed while it is not interactable, with all below it.
class Control : public Component {
public:
    bool interactable = true;
    /// Keys that work it whenever a finger could.
    std::vector<Key> keys;
    float pressedScale = 0.95f;
    float disabledAlpha = 0.45f;

    Event<> pressed;
    /// Also when the press is taken from it: it was hidden, or a list began to scroll.
    Event<> released;

    bool IsPressed() const { return presses_ > 0; }

protected:
    /// How it treats a finger that moves.
    enum class Grip {
        /// Gives it up to a scroll view round it.
        Tap,
        /// Keeps it wherever it goes.
        Drag,
        /// Is pressed by whichever finger is over it.
        Hover
    };

    virtual Grip FingerGrip() const { return Grip::Tap; }
    /// When the finger lands, and whenever it moves.
    virtual void OnPointer(const Pointer& /*pointer*/) {}
    /// The finger was lifted where it landed, or one of the keys was pressed.
    virtual void OnClick() {}

private:
    friend class TouchRouter;
    int presses_ = 0;
};

}  // namespace kd
