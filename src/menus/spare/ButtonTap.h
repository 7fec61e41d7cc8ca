#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

class Button;

KD_ENUM(buttonType, Generic = 0, Custom = 1);

/// Punches the button of its object before its action runs. A Generic one is locked from the tap until the state
/// changes.
class ButtonTap : public Component {
public:
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    /// Unlocks it as soon as the action has run.
    bool ResetButtonInteractionOnClick = false;
    Event<> ButtonAction;
    buttonType ButtonType = buttonType::Generic;

    /// Bind the button's click to this.
    void OnClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetInteractable(bool interactable);

    Ref<Button> _button;
};

/// Locks the button of its object, and others with it, for a while after each click.
class ClickBtnInteractable : public Component {
public:
    float TimeToDisable = 5;  // seconds
    std::vector<Ref<Button>> RewrdBtn;
    /// Its own button stays locked.
    bool cancalInvoke = false;

    void TaskOnClick();
    /// Ends the lock.
    void WatchadButton();
    void CancalBtnTrue() { cancalInvoke = true; }

private:
    void OnStart() override;
};

}  // namespace kd
