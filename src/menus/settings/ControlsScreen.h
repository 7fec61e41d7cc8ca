#pragma once

#include "menus/settings/SettingsPage.h"

namespace kd {

class Slider;

/// The page of the steering, the throttle, the crash impact and the sensitivity, with a mock-up of the race's controls.
class ControlsScreen : public SettingsPage {
public:
    struct ControlsSettings {
        /// By ControlMode; the keyboard is there only where the device has one.
        ToggleRow controls;
        ToggleRow throttle, crash;
        Ref<Slider> sensitivitySlider;
        Ref<Text> sensitivityText, sensitivityAmountext;
        /// The mock-up of each steering control, by ControlMode, for either throttle.
        std::vector<Ref<SceneObject>> manualMockups, autoMockups;

        /// The keyboard has no sensitivity to store.
        void SetSensitivityLevel(ControlMode type, float value);
        void SetSensitivityInitially(float value);
        void UpdateControlsMockup(int throttleSelected, ControlMode selectedControlMode);
    };

    Ref<SceneObject> autoControlsPanel, manualControlsPanel;
    ControlsSettings controlsDetailsContent;

    void CrashImpact(int impactOn);
    void ControlsToggle(int selectedControls);
    void UpdateSteer_Control(int _steerType);
    void ThrottleSelection(int throttleSelected);
    void Sensitivity();

private:
    void OnStart() override;

    void InitializeSettings();
};

}  // namespace kd
