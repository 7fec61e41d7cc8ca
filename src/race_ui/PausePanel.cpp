/*
 * Runs the pause screen and its settings. Entering the pause state stops the game clock and lays
 * the saved controls, graphics tier and volume over the widgets, using the same methods that serve
 * the player's changes. Those methods update the widgets, the save data and the running game
 * together. Widgets are set without notifying, so that showing a value does not count as a new
 * choice.
 */
#include "race_ui/PausePanel.h"

#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/GameDataManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/quality/QualityControl.h"
#include "race/GameManager.h"
#include "race/LevelSetup.h"
#include "race_ui/results/Leaderboard.h"
#include "services/AdManager.h"
#include "services/GameplayServiceManager.h"

namespace kd {
namespace {

// Exactly one toggle and its mark are lit if `chosen` is a valid index, and none if it is not.
// Each toggle needs a mark, since `at` throws when the marks run out.
void Choose(const std::vector<Ref<Toggle>>& toggles, const std::vector<Ref<Image>>& marks, int chosen) {
    for (int i = 0; i < int(toggles.size()); ++i) {
        toggles[i]->SetOnWithoutNotify(i == chosen);
        marks.at(i)->SetEnabled(i == chosen);
    }
}

/// The keyboard shares the buttons' sensitivity.
float& SavedSensitivity(ControlMode mode) {
    // Hands out a reference into the save data, so an assignment to the result changes the saved
    // value itself.
    GameSaveData& save = Data::gameSaveData;
    if (mode == ControlMode::swipe) return save.sensitivitySwipe;
    return mode == ControlMode::tilt ? save.sensitivityTilt : save.sensitivityButtons;
}

}  // namespace

void PausePanel::OnStart() {
    UIBase::OnStart();
    // By the device and not by the preset in use, or a lower choice could never be taken back.
    UpdateGraphicsToggles(gameplayData.CurrentDeviceTier);
}

void PausePanel::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    if (state != PanelUIState) return;

    AnimateTitleObject();
    if (playerRanks) playerRanks->Initialize_RanksUI();
    Log::Info("MainMenuUIHandler.lastState {}", MainMenuUIHandler::lastState);
    if (AdManager::Instance) {
        AdManager::Instance->HideBanner();
        AdManager::Instance->ShowMrecBanner();
    }
    // Whatever moves on this screen from here on has to run on real time.
    Time::SetScale(0);
    const bool isUnlimited = FuelSystemManager::Instance && FuelSystemManager::Instance->isUnlimitedFuel;
    // Without a fuel manager the fuel counts as limited, and the icon depends on the saved switch
    // alone.
    fuelIcon->SetActive(Data::gameSaveData.isFuelSystem && !isUnlimited);
    InitStat();
}

// Runs at every pause, so it applies the saved choices again and does not merely display them.
void PausePanel::InitStat() {
    ControlsToggle(Data::gameSaveData.savedControls);
    GraphicsToggle(int(Data::gameSaveData.currentDeviceTier));
    SetMasterVolume(Data::gameSaveData.masterVolume);
    ShowStage();
    GameplayServiceManager::PostSavedScores();
}

void PausePanel::ShowStage() {
    const PauseContentUpdate& card = pauseContentData;
    const GameModes mode = gameplayData.gameMode;
    // These two modes are headed by their own name; the rest take the name of the current cup.
    const bool isOwnCup = mode == GameModes::KNOCKOUT || mode == GameModes::CHAMPIONSHIP;
    card.levelNumberText->text = fmt::format("STAGE {}", CircuitNumber());
    card.cupTypeText->text =
        RaceHeading((isOwnCup ? NameOf(mode) : NameOf(gameplayData.CurrentAnalyticsTrophieCup)) + " CUP");
    trackDetailsText.SetCountryAndCityNames(TrackNames(gameplayData.CurrentTrack));
    card.totalRewardText->text = std::to_string(gameplayData.coinsReward);
    card.totalPassesText->Object().Parent()->SetActive(false);

    const auto& levels = gameData.CurrentGameModeStats->levels;
    const auto level = std::size_t(gameplayData.CurrentLevel);
    // A level outside the mode's list gets an empty description instead of a read past the end.
    card.objectiveDescriptionText->text = level < levels.size() ? levels[level].objective : "";
}

// The number is both the index of the toggle and the value of ControlMode, so the toggles must
// stand in the order of that enum.
void PausePanel::ControlsToggle(int mode) {
    Data::gameSaveData.savedControls = mode;
    Choose(pauseContentData.controls, pauseContentData.controlsImages, mode);
    SetSensitivityLevel(ControlMode(mode), SavedSensitivity(ControlMode(mode)));
    UpdateSteer_Control(mode);
}

// Changes the controls that the race is using; saving the selection needs the data manager and is
// left out when there is none.
void PausePanel::UpdateSteer_Control(int mode) {
    gameplayData.ControlSetting->ControlMode = ControlMode(mode);
    if (GameDataManager::instance) GameDataManager::instance->SaveControlSelection();
}

void PausePanel::SetSensitivityLevel(ControlMode mode, float value) {
    // The keyboard has no sensitivity of its own to set.
    const bool isKeyboard = mode == ControlMode::pc_keyboard;
    // The keyboard borrows the label of the tap buttons, whose sensitivity it shows, and its
    // slider is locked.
    pauseContentData.sensitivityText->text = NameOf(isKeyboard ? ControlMode::tap : mode) + " Sensitivity";
    pauseContentData.sensitivitySlider->SetValueWithoutNotify(value);
    pauseContentData.sensitivitySlider->interactable = !isKeyboard;
    // The format drops needless zeros: 50.0 reads "50 %" and 62.5 reads "62.5 %".
    pauseContentData.sensitivityAmountext->text = fmt::format("{:g} %", value);
}

void PausePanel::SetSensitivityValue() {
    UpdateSensitivityLevel(pauseContentData.sensitivitySlider->Value());
}

void PausePanel::UpdateSensitivityLevel(float value) {
    SetSensitivityLevel(gameplayData.ControlSetting->ControlMode, value);
    const auto saved = ControlMode(Data::gameSaveData.savedControls);
    // The keyboard maps to the buttons' value in SavedSensitivity, so storing under it would
    // overwrite their setting.
    if (saved != ControlMode::pc_keyboard) SavedSensitivity(saved) = value;
}

void PausePanel::GraphicsToggle(int tier) {
    Choose(pauseContentData.graphicLevels, pauseContentData.graphicSelectedImages, tier);
    // The choice is saved before the preset is considered, so it is kept even when a Low device
    // does not apply it.
    Data::gameSaveData.currentDeviceTier = DeviceTier(tier);
    SetQualitySettings(DeviceTier(tier));
    GameManager::OnGraphicsToggled.Raise(DeviceTier(tier));
}

void PausePanel::UpdateGraphicsToggles(DeviceTier highest) {
    // Locks the tiers above the device's own. With the highest at index 1 and four toggles, 2 and
    // 3 turn grey; with the highest at 3 the loop does nothing.
    for (int tier = int(highest) + 1; tier < int(pauseContentData.graphicLevels.size()); ++tier) {
        pauseContentData.graphicLevels.at(tier)->interactable = false;
        pauseContentData.graphicLevelTexts.at(tier)->color = colors::Grey;
    }
}

void PausePanel::SetQualitySettings(DeviceTier tier) {
    // A Low device keeps the preset it started with. Every pause asks again for the saved tier, so the notice is
    // only for a tier that it cannot run.
    if (gameplayData.CurrentDeviceTier != DeviceTier::Low) {
        ApplyQualityPreset(tier);
    } else if (tier != DeviceTier::Low && !notice_.IsRunning()) {
        // Keeping the task stops a second request from starting another notice over the one in
        // view.
        notice_ = Run(ShowNotSupported());
    }
}

Routine PausePanel::ShowNotSupported() {
    // On real time, since the game's own stands still.
    constexpr float SwellSeconds = 0.75f;
    SceneObject& note = *pauseContentData.notSupportiveLevelText;
    note.SetActive(true);
    // The pause has set the time scale to 0, so a scaled tween would never move. The swell takes
    // 0.75 of the 2 seconds that the note is up.
    tween::Scale(*this, note, Vec3(1.1f), SwellSeconds).SetEase(Ease::OutSine).Unscaled();
    co_await RealSeconds(2);
    note.SetActive(false);
    // Returns the hidden note to its normal size, so that the next notice can swell from 1 again.
    tween::Scale(*this, note, Vec3(1), SwellSeconds).SetEase(Ease::OutBack).Unscaled();
}

void PausePanel::SetMasterVolume() {
    SetMasterVolume(pauseContentData.masterSlider->Value());
}

void PausePanel::SetMasterVolume(float volume) {
    pauseContentData.masterSlider->SetValueWithoutNotify(volume);
    Audio::GetBus("bus:/").SetVolume(volume);
    Data::gameSaveData.masterVolume = volume;
    pauseContentData.masterPercentText->text = FormatWhole(volume * 100) + "%";
}

}  // namespace kd
