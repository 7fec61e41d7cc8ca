#pragma once

#include "menus/settings/SettingsPage.h"

namespace kd {

class Slider;

/// The page of the volumes, the quality preset, the speed unit, the language and the display switches.
class SoundsDisplayScreen : public SettingsPage {
public:
    struct VolumeRow {
        Ref<Slider> slider;
        Ref<Text> percentText;
    };
    struct SoundsSettings {
        VolumeRow music, sound, engine, master;
        Ref<Text> languagesText;
        std::vector<std::string> languages;
        Ref<Toggle> radars, guides, guidelines;
    };
    struct GraphicsSettings {
        /// By DeviceTier.
        ToggleRow graphicLevels;
        Ref<SceneObject> notSupportiveLevelText;
        Ref<Text> low, mid, high;
    };
    struct DrivingSettings {
        ToggleRow drivingUnits;
    };

    SoundsSettings soundsDetailsContent;
    GraphicsSettings graphicsDetailsContent;
    DrivingSettings driveDetailsContent;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetEngineVolume(float volume);
    void SetMasterVolume(float volume);

    void GraphicsToggle(int tier);
    /// A Low device keeps its own preset, and shows the notice for a higher one.
    void SetQualitySettings(DeviceTier tier);
    /// Greys out the presets above this one.
    void UpdateGraphicsToggles(DeviceTier deviceTier);
    void DriveUnitToggle(int unit);

    void SetLanguage(int index);
    void Next() { StepLanguage(1); }
    void Previous() { StepLanguage(-1); }

    // Each of these flips its switch.
    void Radars() { RadarsState(!Saved().radars); }
    void Guides() { GuidesState(!Saved().guides); }
    void Guidelines() { GuidelinesState(!Saved().guidelines); }
    void RadarsState(bool on);
    void GuidesState(bool on);
    void GuidelinesState(bool on);

private:
    void OnStart() override;

    void InitializeSettings();
    void SetVolume(const VolumeRow& row, const char* bus, float SfxVolume::*channel, float volume);
    void StepLanguage(int step);
};

}  // namespace kd
