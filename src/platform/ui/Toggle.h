#pragma once

#include "platform/ui/Control.h"

namespace kd {

class Toggle;

/// Keeps at most one of its toggles on. A tap does not switch that one off.
class ToggleGroup : public Component {
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

class Toggle : public Control {
public:
    /// Activated to match the state. Both are optional.
    Ref<SceneObject> shownWhenOn, shownWhenOff;

    Event<bool> changed;
    /// After a tap, whether or not it changed anything.
    Event<> clicked;

    bool IsOn() const { return on_; }
    /// Raises `changed` if it does.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void Join(ToggleGroup& group);

private:
    void OnEnable() override { Show(); }
    void OnClick() override;
    void Set(bool on, bool notify);
    void Show() const;

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

}  // namespace kd
