/*
 * Keeps an on or off state and shows it through two optional objects. Within a group, switching
 * one toggle on switches the others off.
 */
#include "platform/ui/Toggle.h"

namespace kd {

void Toggle::Join(ToggleGroup& group) {
    group_ = group;
    group.members_.emplace_back(this);
}

void Toggle::OnClick() {
    // In a group a tap asks for on, whatever the state; alone it flips it.
    SetOn(group_ || !on_);
    clicked.Raise();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(on_, on) == on) return;
    if (on && group_) {
        // The others go off first, so their `changed` precedes this one's.
        for (const auto& member : group_->members_) {
            if (member && member != this) member->Set(false, notify);
        }
    }
    Show();
    if (notify) changed.Raise(on);
}

void Toggle::Show() const {
    if (shownWhenOn) shownWhenOn->SetActive(on_);
    if (shownWhenOff) shownWhenOff->SetActive(!on_);
}

}  // namespace kd
