/*
 * Applies the volumes, the quality preset, the speed unit, the language and the display switches.
 * At start InitializeSettings replays the saved values through the same setters that the widgets
 * use, and each setter stores its value and updates its widget. The four volumes meet in
 * SetVolume, which also drives the audio bus and both copies of AudioVolume. Quality depends on
 * two tiers: the one the player chose, in the save data, and the device's own, in gameplayData,
 * which limits the choice.
 */
#include "menus/settings/SoundsDisplayScreen.h"

#include "platform/audio/Audio.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/quality/QualityControl.h"

namespace kd {

void SoundsDisplayScreen::OnStart() {
    UIBase::OnStart();
    // The graphics and speed unit handlers reused here call PlayButtonClickForward, so the replay
    // runs through Quietly.
    Quietly([this] { InitializeSettings(); });
}

void SoundsDisplayScreen::InitializeSettings() {
    const GameSaveData& saved = Saved();
    SetMusicVolume(saved.musicVolume);
    SetSoundVolume(saved.soundVolume);
    SetEngineVolume(saved.engineVolume);
    SetMasterVolume(saved.masterVolume);
    GraphicsToggle(int(saved.currentDeviceTier));
    DriveUnitToggle(saved.savedSpeedUnits);
    SetLanguage(saved.languageSelected);
    RadarsState(saved.radars);
    GuidesState(saved.guides);
    GuidelinesState(saved.guidelines);
    ApplySavedMutes();
    // By the device and not by the preset in use, or a lower choice could never be taken back.
    UpdateGraphicsToggles(gameplayData.CurrentDeviceTier);
}

void SoundsDisplayScreen::SetMusicVolume(float volume) {
    SetVolume(soundsDetailsContent.music, "bus:/Music", &SfxVolume::MusicVolume, Saved().musicVolume = volume);
}

void SoundsDisplayScreen::SetSoundVolume(float volume) {
    SetVolume(soundsDetailsContent.sound, "bus:/SFX", &SfxVolume::SoundVolume, Saved().soundVolume = volume);
}

void SoundsDisplayScreen::SetEngineVolume(float volume) {
    SetVolume(soundsDetailsContent.engine, "bus:/Engine", &SfxVolume::EngineVolume, Saved().engineVolume = volume);
}

void SoundsDisplayScreen::SetMasterVolume(float volume) {
    SetVolume(soundsDetailsContent.master, "bus:/", &SfxVolume::MasterVolume, Saved().masterVolume = volume);
}

// The member pointer picks the channel, so one body serves all four volumes. A volume of 0.5 reads
// as 50%, and gameData and gameplayData receive the same number.
void SoundsDisplayScreen::SetVolume(const VolumeRow& row, const char* bus, float SfxVolume::*channel, float volume) {
    row.slider->SetValueWithoutNotify(volume);
    row.percentText->text = FormatWhole(volume * 100) + "%";
    Audio::GetBus(bus).SetVolume(volume);
    gameData.AudioVolume.*channel = gameplayData.AudioVolume.*channel = volume;
}

void SoundsDisplayScreen::GraphicsToggle(int tier) {
    ShowChoice(graphicsDetailsContent.graphicLevels, tier);
    Saved().currentDeviceTier = DeviceTier(tier);
    SetQualitySettings(DeviceTier(tier));
    PlayButtonClickForward();
}

void SoundsDisplayScreen::SetQualitySettings(DeviceTier tier) {
    // A Low device keeps the preset it started with, and says so only when asked for more.
    if (gameplayData.CurrentDeviceTier != DeviceTier::Low) {
        ApplyQualityPreset(tier);
    } else if (tier != DeviceTier::Low) {
        Refuse(graphicsDetailsContent.notSupportiveLevelText, 2);
    }
}

void SoundsDisplayScreen::UpdateGraphicsToggles(DeviceTier deviceTier) {
    // A value outside the enum would still compare with the tiers below and unlock the wrong
    // toggles, so it is rejected first.
    if (!IsDeclared(deviceTier)) throw std::out_of_range("deviceTier");
    const GraphicsSettings& graphics = graphicsDetailsContent;
    int tier = 0;
    for (const auto& label : {graphics.low, graphics.mid, graphics.high}) {
        const bool isSupported = tier <= int(deviceTier);
        // The increment comes after isSupported is worked out, so label and toggle belong to the
        // same tier. For a device tier of 1, tiers 0 and 1 are open and white, and tier 2 is
        // locked and grey. The row needs three toggles, or at() throws.
        graphics.graphicLevels.at(tier++)->interactable = isSupported;
        label->color = isSupported ? colors::White : colors::Grey;
    }
}

void SoundsDisplayScreen::DriveUnitToggle(int unit) {
    ShowChoice(driveDetailsContent.drivingUnits, Saved().savedSpeedUnits = unit);
    PlayButtonClickForward();
}

// Needs at least one language. A saved index past the end, such as 9 with five languages, falls
// back to the last one, 4.
void SoundsDisplayScreen::SetLanguage(int index) {
    const auto& languages = soundsDetailsContent.languages;
    Saved().languageSelected = Clamp(index, 0, int(languages.size()) - 1);
    soundsDetailsContent.languagesText->text = languages.at(Saved().languageSelected);
}

void SoundsDisplayScreen::StepLanguage(int step) {
    const int count = int(soundsDetailsContent.languages.size());
    // Adding count keeps the sum from going negative, as % in C++ keeps the sign. With five
    // languages, going back from 0 gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 10 % 5 =
    // 0.
    SetLanguage((Saved().languageSelected + step + count) % count);
    PlayButtonClickForward();
}

// Takes the state to set instead of flipping it, so the replay at start leaves the saved value as
// it was.
void SoundsDisplayScreen::RadarsState(bool on) {
    soundsDetailsContent.radars->SetOn(Saved().radars = on);
}

void SoundsDisplayScreen::GuidesState(bool on) {
    soundsDetailsContent.guides->SetOn(Saved().guides = on);
}

void SoundsDisplayScreen::GuidelinesState(bool on) {
    soundsDetailsContent.guidelines->SetOn(Saved().guidelines = on);
}

}  // namespace kd
