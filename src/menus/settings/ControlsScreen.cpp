/*
 * Applies the steering, throttle, crash and sensitivity choices of the controls page. Start-up and
 * taps share the same handlers: InitializeSettings feeds the saved values through them, so each
 * one both stores its value and redraws what depends on it. The choice lives in two places, the
 * save data and gameplayData.ControlSetting, and the handlers write both. The mock-up depends on
 * steering and throttle together, so either handler passes its new value along with the other's
 * saved one.
 */
#include "menus/settings/ControlsScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

/// The keyboard steers as the buttons do.
float& SavedSensitivity(ControlMode mode) {
    // Returned by reference, so the same lookup serves for reading in ControlsToggle and for
    // writing in SetSensitivityLevel.
    GameSaveData& saved = Data::gameSaveData;
    if (mode == ControlMode::swipe) return saved.sensitivitySwipe;
    return mode == ControlMode::tilt ? saved.sensitivityTilt : saved.sensitivityButtons;
}

}  // namespace

// For the keyboard the value is shown but not stored, since SavedSensitivity would map it to the
// buttons' field and overwrite that. The slider is locked for the same case.
void ControlsScreen::ControlsSettings::SetSensitivityLevel(ControlMode type, float value) {
    const bool isAdjustable = type != ControlMode::pc_keyboard;
    if (isAdjustable) SavedSensitivity(type) = value;
    sensitivitySlider->interactable = isAdjustable;
    sensitivityText->text = (isAdjustable ? NameOf(type) : "keys") + " Sensitivity";
    SetSensitivityInitially(value);
}

void ControlsScreen::ControlsSettings::SetSensitivityInitially(float value) {
    sensitivitySlider->SetValueWithoutNotify(value);
    sensitivityAmountext->text = ShareText(value);
}

// A mock-up shows only if both its throttle and its index match, so at most one of the two lists
// has one on. With the automatic throttle and steering 1, only autoMockups[1] is active.
void ControlsScreen::ControlsSettings::UpdateControlsMockup(int throttleSelected, ControlMode selectedControlMode) {
    const auto show = [&](const std::vector<Ref<SceneObject>>& mockups, AccelerationTypes own) {
        for (int mode = 0; mode < int(mockups.size()); ++mode) {
            mockups[mode]->SetActive(throttleSelected == int(own) && mode == int(selectedControlMode));
        }
    };
    show(manualMockups, AccelerationTypes::MANUAL_RACE);
    show(autoMockups, AccelerationTypes::AUTO_RACE);
}

void ControlsScreen::OnStart() {
    UIBase::OnStart();
    Quietly([this] { InitializeSettings(); });
}

void ControlsScreen::InitializeSettings() {
    const GameSaveData& saved = Saved();
    // A saved choice can lie past the toggles that this device has. With three toggles a saved 3
    // becomes tap, and ControlsToggle then stores tap in its place.
    const bool isOnOffer = saved.savedControls < int(controlsDetailsContent.controls.size());
    CrashImpact(saved.crashImpact);
    ControlsToggle(isOnOffer ? saved.savedControls : int(ControlMode::tap));
    ThrottleSelection(saved.savedThrottle);
    ApplySavedMutes();
}

void ControlsScreen::CrashImpact(int impactOn) {
    ShowChoice(controlsDetailsContent.crash, Saved().crashImpact = impactOn);
    PlayButtonClickForward();
}

void ControlsScreen::ControlsToggle(int selectedControls) {
    const auto mode = ControlMode(selectedControls);
    ShowChoice(controlsDetailsContent.controls, Saved().savedControls = selectedControls);
    controlsDetailsContent.UpdateControlsMockup(Saved().savedThrottle, mode);
    // Reads the sensitivity kept for this mode and hands it back, so the slider jumps to the new
    // mode's own value instead of carrying over the last one.
    controlsDetailsContent.SetSensitivityLevel(mode, SavedSensitivity(mode));
    UpdateSteer_Control(selectedControls);
}

void ControlsScreen::UpdateSteer_Control(int _steerType) {
    gameplayData.ControlSetting->ControlMode = ControlMode(_steerType);
    if (GameDataManager::instance) GameDataManager::instance->SaveControlSelection();
    PlayButtonClickForward();
}

// Index 0 brings up the manual panel and any other index the automatic one.
void ControlsScreen::ThrottleSelection(int throttleSelected) {
    ShowChoice(controlsDetailsContent.throttle, Saved().savedThrottle = throttleSelected);
    autoControlsPanel->SetActive(throttleSelected != 0);
    manualControlsPanel->SetActive(throttleSelected == 0);
    gameplayData.ControlSetting->AccelerationType = AccelerationTypes(throttleSelected);
    controlsDetailsContent.UpdateControlsMockup(throttleSelected, ControlMode(Saved().savedControls));
    PlayButtonClickForward();
}

// The mode comes from ControlSetting, which UpdateSteer_Control keeps in step with the toggles, so
// the slider changes the sensitivity of the steering in use.
void ControlsScreen::Sensitivity() {
    controlsDetailsContent.SetSensitivityLevel(gameplayData.ControlSetting->ControlMode,
                                               controlsDetailsContent.sensitivitySlider->Value());
}

}  // namespace kd
