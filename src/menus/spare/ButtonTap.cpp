/*
 * Keeps buttons from being tapped again too soon, in two ways. ButtonTap locks, punches and then
 * raises its action, and waits for a state change to unlock. ClickBtnInteractable unlocks by a
 * timer.
 */
#include "menus/spare/ButtonTap.h"

#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"

namespace kd {

void ButtonTap::OnCreate() {
    _button = Object().Get<Button>();
}

void ButtonTap::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, [this](GameState state) {
        // LOADING leaves the lock on, so a tap that starts a load cannot be repeated during it.
        if (state != GameState::LOADING) SetInteractable(true);
    });
}

void ButtonTap::SetInteractable(bool interactable) {
    // A Custom button is neither locked nor unlocked here.
    if (ButtonType == buttonType::Generic) _button->interactable = interactable;
}

void ButtonTap::OnClicked() {
    SetInteractable(false);
    // Unscaled, so the action still arrives when game time stands still.
    tween::PunchScale(*this, Object(), Vec3(0.1f), 0.25f).Unscaled().OnComplete([this] {
        ButtonAction.Raise();
        if (ResetButtonInteractionOnClick) SetInteractable(true);
    });
}

void ClickBtnInteractable::OnStart() {
    cancalInvoke = false;
    Object().Get<Button>().clicked.Subscribe(*this, &ClickBtnInteractable::TaskOnClick);
}

void ClickBtnInteractable::TaskOnClick() {
    Object().Get<Button>().interactable = false;
    for (const auto& button : RewrdBtn) button->interactable = false;
    Invoke(&ClickBtnInteractable::WatchadButton, TimeToDisable);
}

void ClickBtnInteractable::WatchadButton() {
    // Read when the time is up, so CancalBtnTrue may come at any moment of the lock. The other
    // buttons unlock regardless.
    if (!cancalInvoke) Object().Get<Button>().interactable = true;
    for (const auto& button : RewrdBtn) button->interactable = true;
}

}  // namespace kd
