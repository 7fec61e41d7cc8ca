/*
 * Edits one line of text from the shared input and mirrors it into the label and the placeholder.
 * A click sets `wantsText`; while editing, OnFrame applies the typed keys first and looks for an
 * end second, so letters that arrive together with Enter are kept.
 */
#include "platform/ui/InputField.h"

#include "platform/text/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace kd {

void InputField::SetValue(std::string value) {
    value_ = std::move(value);
    Show();
}

void InputField::OnClick() {
    editing_ = Shared<Input>().wantsText = true;
    Show();
}

void InputField::EndEdit() {
    // OnDisable comes here too: an idle field must not clear `wantsText` or raise `editEnded`.
    if (!editing_) return;
    editing_ = Shared<Input>().wantsText = false;
    Show();
    editEnded.Raise(value_);
}

void InputField::OnFrame() {
    if (!editing_) return;
    TakeKeys();
    const Input& input = Shared<Input>();
    const bool touchedElsewhere =
        !IsPressed() && std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
    if (touchedElsewhere || input.WasPressed(Key::Enter) || input.WasPressed(Key::Escape) || !Ui::IsShown(Object())) {
        EndEdit();
    }
}

void InputField::TakeKeys() {
    const Input& input = Shared<Input>();
    // Decoded so that Backspace and the limit work on code points, not bytes.
    std::u32string characters = DecodeUtf8(value_);
    const std::u32string before = characters;
    if (input.WasPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
    for (const char32_t typed : DecodeUtf8(input.TypedText())) {
        if (typed >= U' ' && int(characters.size()) < characterLimit) characters += typed;
    }
    // Backspace and the same letter again within one frame cancel out and raise nothing.
    if (characters == before) return;
    SetValue(EncodeUtf8(characters));
    changed.Raise(value_);
}

void InputField::Show() const {
    if (label) label->text = editing_ ? value_ + "|" : value_;
    if (placeholder) placeholder->SetActive(value_.empty() && !editing_);
}

}  // namespace kd
