#pragma once

#include "platform/ui/Control.h"

namespace kd {

class Text;

/// One choice out of a list that opens when it is tapped.
class Dropdown : public Control {
public:
    Ref<Text> caption;
    /// Builds the open list into an object that is destroyed when it closes. Its buttons call Choose or Close.
    std::function<void(Dropdown&, SceneObject&)> buildList;

    Event<int> changed;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// Clamped to the options. Raises `changed` if it does.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Choose(int index);
    void Close();

private:
    void OnClick() override;
    void OnFrame() override;
    void OnDisable() override { Close(); }

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace kd
