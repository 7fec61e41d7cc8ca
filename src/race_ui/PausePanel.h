#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "race/TracksDetails.h"

namespace kd {

class DisplayPlayerRanks;
class Image;
class Slider;
class Toggle;

/// The widgets of the pause panel.
struct PauseContentUpdate {
    Ref<Text> levelNumberText, cupTypeText, totalRewardText, totalPassesText, objectiveDescriptionText;
    Ref<Text> masterPercentText, sensitivityText, sensitivityAmountext;
    Ref<Slider> sensitivitySlider, masterSlider;
    /// By DeviceTier.
    std::vector<Ref<Toggle>> graphicLevels;
    std::vector<Ref<Text>> graphicLevelTexts;
    std::vector<Ref<Image>> graphicSelectedImages;
    Ref<SceneObject> notSupportiveLevelText;
    /// By ControlMode.
    std::vector<Ref<Toggle>> controls;
    std::vector<Ref<Image>> controlsImages;
};

/// Stops the race, and shows its stage card and the settings that may be changed in the middle of it.
class PausePanel : public UIBase {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    /// On the restart button, while a restart costs fuel.
    Ref<SceneObject> fuelIcon;
    PauseContentUpdate pauseContentData;
    TracksDetails trackDetailsText;
    Ref<DisplayPlayerRanks> playerRanks;

    void HandleGameStateChanged(GameState state) override;

    /// `mode` is a ControlMode.
    void ControlsToggle(int mode);
    void UpdateSteer_Control(int mode);
    /// `tier` is a DeviceTier.
    void GraphicsToggle(int tier);
    // From the sliders.
    void SetSensitivityValue();
    void SetMasterVolume();
    void SetMasterVolume(float volume);

private:
    void OnStart() override;

    void InitStat();
    void ShowStage();
    void SetSensitivityLevel(ControlMode mode, float value);
    void UpdateSensitivityLevel(float value);
    void UpdateGraphicsToggles(DeviceTier highest);
    void SetQualitySettings(DeviceTier tier);
    Routine ShowNotSupported();

    Task notice_;
};

}  // namespace kd
