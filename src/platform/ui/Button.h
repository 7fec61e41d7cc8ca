#pragma once

#include "platform/ui/Control.h"

namespace kd {

class Button : public Control {
public:
    Event<> clicked;

    /// As a tap does; nothing while it is not interactable.
    virtual void Click() {
        if (interactable) clicked.Raise();
    }

private:
    void OnClick() override { Click(); }
};

/// Pressed for as long as a finger is over it or one of its keys is held, so a thumb can slide from one to the next.
class HoldButton : public Control {
    Grip FingerGrip() const override { return Grip::Hover; }
};

/// An area that follows a finger from where it lands until it is lifted.
class DragPad : public Control {
public:
    DragPad() { pressedScale = 1; }

    Event<const Pointer&> dragged;

private:
    Grip FingerGrip() const override { return Grip::Drag; }
    void OnPointer(const Pointer& pointer) override { dragged.Raise(pointer); }
};

}  // namespace kd
