/*
 * Shows the touch controls that fit the game state, the steering mode and the throttle type, and
 * moves them to the matching layout. Each state change first settles which groups are visible,
 * then places the buttons, and last decides on the throttle button, which depends on its group.
 * Layouts are stored as marker rectangles whose placement is copied onto the real buttons.
 */
#include "race_ui/GamePlayControlPanel.h"

#include "bike/BikeControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kd {

void GamePlayControlPanel::HandleGameStateChanged(GameState state) {
    constexpr int LastTutorialStep = 4;
    // Before step 4 of the tutorial the visibility of the control groups is left alone here, apart
    // from hiding two of them at PRE_COMPLETE. Placement below still runs in every case.
    if (!gameplayData.IsTutorial || gameplayData.TutorialStepCount >= LastTutorialStep) {
        ShowControlSets(state);
    } else if (state == GameState::PRE_COMPLETE) {
        ButtonControls->SetActive(false);
        AccelerationControls->SetActive(false);
    }
    const GameControls& controls = *gameplayData.ControlSetting;
    HandleControlPositions(controls.AccelerationType, controls.ControlMode);
    // Reads the group's state after it was updated above, so this has to stay behind the
    // visibility step.
    AccelerationBtn->SetActive(AccelerationControls->IsActive() &&
                               controls.AccelerationType == AccelerationTypes::MANUAL_RACE);
}

void GamePlayControlPanel::ShowControlSets(GameState state) {
    const bool isRacing = state == GameState::GAMEPLAY;
    const bool isManual = gameplayData.ControlSetting->AccelerationType == AccelerationTypes::MANUAL_RACE;
    // Tilt steering matches neither this line nor the next, so it gets no arrows and no track pad.
    ButtonControls->SetActive(isRacing && gameData.ControlSetting->ControlMode == ControlMode::tap);
    TrackPad->SetActive(isRacing && gameData.ControlSetting->ControlMode == ControlMode::swipe);
    // A manual throttle is also shown during the countdown, before the race is live; an automatic
    // one waits for GAMEPLAY.
    AccelerationControls->SetActive(isRacing || (isManual && state == GameState::COUNT_DOWN));
}

void GamePlayControlPanel::HandleControlPositions(AccelerationTypes throttle, ControlMode mode) {
    const bool automatic = throttle == AccelerationTypes::AUTO_RACE;
    const auto place = [automatic](const Ref<SceneObject>& button, const auto& whenManual, const auto& whenAutomatic) {
        UpdateRectTrasformProperties(button->Get<RectTransform>(), automatic ? *whenAutomatic : *whenManual);
    };
    RearBrakeSecondaryBtn->SetActive(CheckSecondaryBrakeButtonState());
    if (mode == ControlMode::tap) {
        place(LeftArrowBtn, Manual_Buttons_LeftArrow_Position, Auto_Buttons_LeftArrow_Position);
        place(RightArrowBtn, Manual_Buttons_RightArrow_Position, Auto_Buttons_RightArrow_Position);
        place(RearBrakePrimaryBtn, Manual_Buttons_Brake_PrimaryPosition, Auto_Buttons_Brake_Primary_Position);
        // The same marker serves both cases, because the second brake is hidden with a manual
        // throttle.
        place(RearBrakeSecondaryBtn, Auto_Buttons_Brake_Secondary_Position, Auto_Buttons_Brake_Secondary_Position);
    } else if (mode == ControlMode::tilt) {
        place(RearBrakePrimaryBtn, Manual_Tilt_Brake_Position, Auto_Tilt_Brake_Primary_Position);
        if (automatic)
            place(RearBrakeSecondaryBtn, Auto_Tilt_Brake_Secondary_Position, Auto_Tilt_Brake_Secondary_Position);
    } else if (mode == ControlMode::swipe) {
        place(RearBrakePrimaryBtn, Manual_Drag_Brake_Position, Auto_Drag_Brake_Position);
    }
}

bool GamePlayControlPanel::CheckSecondaryBrakeButtonState() const {
    const GameControls& controls = *gameplayData.ControlSetting;
    return controls.AccelerationType == AccelerationTypes::AUTO_RACE &&
           (controls.ControlMode == ControlMode::tap || controls.ControlMode == ControlMode::tilt);
}

void GamePlayControlPanel::UpdateRectTrasformProperties(RectTransform& source, const RectTransform& target) {
    // The anchored position is relative to the anchors, so copying it alone could land the button
    // elsewhere. Size and pivot are left as they are.
    source.anchorMin = target.anchorMin;
    source.anchorMax = target.anchorMax;
    source.anchoredPosition = target.anchoredPosition;
}

void GamePlayControlPanel::SteerFactorTestValue() {
    const float value = steerFactor->Value();
    steerFactorText->text = FormatGrouped(value, 2);
    // Takes effect on the current player's bike immediately, so that bike must exist when the
    // slider moves.
    gameplayData.currentPlayerBike->steerFactor = value;
    Log::Info("steerFactor.value. {}", value);
}

}  // namespace kd
