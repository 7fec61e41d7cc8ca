/*
 * Keeps the chosen index within the options, mirrors it in the caption, and builds the list on a
 * tap, to be destroyed by Close.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace kd {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Fits the old index to the new options without raising changed.
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) changed.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = options_.empty() ? 0 : Clamp(index, 0, int(options_.size()) - 1);
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    // list_ is emptied before Destroy, so a nested or repeated Close finds nothing to do.
    if (const auto list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::OnClick() {
    if (!list_) list_ = Instantiate([this](SceneObject& list) { buildList(*this, list); }, Object());
}

void Dropdown::OnFrame() {
    if (list_ && !Ui::IsShown(Object())) Close();
}

}  // namespace kd
