#pragma once

#include "platform/ui/Control.h"

namespace kd {

class Text;

/// One line that the player types. A tap begins the editing; Enter, Escape or a touch elsewhere ends it.
class InputField : public Control {
public:
    InputField() { pressedScale = 1; }

    Ref<Text> label;
    /// Shown while it is empty. Optional.
    Ref<SceneObject> placeholder;
    int characterLimit = 16;

    /// Only for what the player types.
    Event<const std::string&> changed;
    Event<const std::string&> editEnded;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    void EndEdit();

private:
    void OnClick() override;
    void OnFrame() override;
    void OnDisable() override { EndEdit(); }
    void TakeKeys();
    void Show() const;

    std::string value_;
    bool editing_ = false;
};

}  // namespace kd
