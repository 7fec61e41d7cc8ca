/*
 * Turns button presses into game states and game states into visible canvases and cameras. The
 * Open methods go through ChangeGameState, many by way of OpenSubSettings, which asks for a banner
 * first. ChangeGameState notes the state being left and hands the new one to the
 * GameStateController; HandleGameStateChanged then does the switching. Back reads the current
 * state and lastState to choose the Open method to call.
 */
#include "menus/MainMenuUIHandler.h"

#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "menus/settings/SettingScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "presentation/audio/AudioManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace kd {

using enum GameState;

void MainMenuUIHandler::ChangeGameState(GameState new_state) {
    // Must come before the change, since HandleGameStateChanged compares lastState with the new
    // state. Changing to the current state makes the two equal.
    lastState = currentState();
    GameStateController::Instance->ChangeGameState(new_state);
}

GameState MainMenuUIHandler::currentState() const {
    return GameStateController::Instance->CurrentGameState;
}

void MainMenuUIHandler::HandleGameStateChanged(GameState state) {
    Log::Info("Menu gamestate:: {}", state);

    // Pairs each state with its canvas by reference. A state that is missing here turns all of
    // these canvases off, so a new panel needs a row of its own.
    const std::pair<GameState, Ref<Canvas>&> canvases[] = {
        {MAIN_MENU, MainMenuPanel},
        {MODE_SELECTION, ModeSelectionPanel},
        {LEVEL_SELECTION, LevelSelectionPanel},
        {GARAGE, GaragePanel},
        {Upgrade, UpgradesPanel},
        {LOADING, LoadingPanel},
        {SETTING, SettingPanel},
        {QUIT, QuitPanel},
        {SHOP, ShopPanel},
        {SOUNDS_DISPLAY, SoundsDisplay},
        {GAME_CONTROLS, GameControls},
        {ADVANCE_GRAPHICS, AdvanceGraphics},
        {PLAYER_INFORMATION, PlayerProfile},
        {DAILY_REWARD, DailyRewardPanel},
        {POPUP, Popup},
        {LICENSE_UPGRADATION, LicenseUpgradation},
        {TROPHY_QUEST, TrophyCabinet},
        {SEASONPASS, seasonPassEvent},
    };
    for (const auto& [own, canvas] : canvases) {
        if (canvas) canvas->SetEnabled(state == own);
    }
    if (TrophyCabinet) TrophyCabinet->Object().SetActive(state == TROPHY_QUEST);
    // It has no state of its own, and would cover whichever screen comes next.
    if (LevelSelectionChampionPanel) LevelSelectionChampionPanel->SetEnabled(false);

    // The upgrade screen counts as part of the garage, so going from GARAGE to Upgrade keeps the
    // bike on show. LOADING is excepted below because the race is about to use the current choice.
    const bool inGarage = state == GARAGE || state == Upgrade;
    // The top bar and the calendar lead out of the garage too, and a locked bike must not come along.
    if (lastState == GARAGE && !inGarage && state != LOADING) ResetGarage();
    menuCamera->Object().SetActive(state == MAIN_MENU);
    modeSelectionCamera->Object().SetActive(state == MODE_SELECTION);
    garageCamera->Object().SetActive(inGarage);
    // Only switched off here: entering GARAGE leaves this camera as it was.
    if (state != GARAGE) ridersCamera->Object().SetActive(false);
    CameraView->SetEnabled(inGarage || state == MAIN_MENU || state == MODE_SELECTION);
}

void MainMenuUIHandler::UseProfile(const PostProfile& profile) {
    // At any other quality the volume keeps the profile it already had.
    if (gameplayData.qualitySetting.CurrentQuality == Quality::Fantastic) postProcessingAttributes->profile = profile;
}

void MainMenuUIHandler::OpenLoadingPanel() {
    ChangeGameState(LOADING);
}

void MainMenuUIHandler::OpenMainMenu() {
    OpenSubSettings(MAIN_MENU);
    Log::Info("GameState.MAIN_MENU : {}", gameData.Current_SceneType);
    WalkRiderIn();
    UnPauseAudio();
    UseProfile(normalProfile);
}

void MainMenuUIHandler::OpenModeSelectionPanel() {
    ResetGarage();
    // Puts back the pair that OpenLevelSelectionPanel remembered, in both the live indices and the
    // save records, so that a bike merely looked at in the garage does not stay chosen.
    Data::CurBikeIndex = Data::bikeSaveData.curBikeIndex = lastUnlockedBikeSelected;
    Data::CurBikerIndex = Data::bikerSaveData.curBikerIndex = lastUnlockedBikerSelected;
    OpenSubSettings(MODE_SELECTION);
    LogCustomEvent("ModeSelection");
    WalkRiderIn();
    EndMenuTutorial();
    UseProfile(modeSelectionProfile);
}

void MainMenuUIHandler::OpenGaragePanel() {
    OpenSubSettings(GARAGE);
    LogCustomEvent("OpenGaragePanel");
    ShowBikesTab();
    TutorialGarageStep();
    WalkRiderOut();
    UseProfile(normalProfile);
    Audio::PlayOneShot("event:/UI/Garage");
}

void MainMenuUIHandler::OpenUpgradesPanel() {
    OpenSubSettings(Upgrade);
    Audio::PlayOneShot("event:/UI/Garage");
}

void MainMenuUIHandler::OpenLevelSelectionPanel() {
    // The mode is selected before the state changes, so the level screen opens with it in place.
    SelectCurrentMode();
    OpenSubSettings(LEVEL_SELECTION);
    TutorialGarageStep();
    ButtonClickForward();
    // From here on this pair is the player's pick, which OpenModeSelectionPanel restores.
    lastUnlockedBikeSelected = Data::CurBikeIndex;
    lastUnlockedBikerSelected = Data::CurBikerIndex;
}

void MainMenuUIHandler::OpenSettingPanel() {
    LogCustomEvent("OpenSettingPanel");
    ChangeGameState(SETTING);
    Audio::PlayOneShot("event:/UI/Settings");
    panelsType.settingsScreen->Initialize();
}

// The common way into panels that carry a banner. Panels that call ChangeGameState directly, such
// as settings and the pop-up, do not ask for one.
void MainMenuUIHandler::OpenSubSettings(GameState state) {
    ShowBannerAd();
    ChangeGameState(state);
}

void MainMenuUIHandler::OpenShopPanel() {
    OpenSubSettings(SHOP);
    LogCustomEvent("OpenShopPanel");
}

void MainMenuUIHandler::OpenPopup() {
    ChangeGameState(POPUP);
    LogCustomEvent("PopupPanel");
}

void MainMenuUIHandler::OpenSeasonPassPanel() {
    OpenSubSettings(SEASONPASS);
    LogCustomEvent("SeasonPassPanel");
}

void MainMenuUIHandler::OpenDailyRewardPanel() {
    OpenSubSettings(DAILY_REWARD);
    LogCustomEvent("OpenDailyRewardPanel");
    ButtonClickForward();
}

void MainMenuUIHandler::OpenTrophyCabinetPanel() {
    OpenSubSettings(TROPHY_QUEST);
    LogCustomEvent("OpenTrophyCabinetPanel");
    ButtonClickForward();
}

void MainMenuUIHandler::OpenLicenseUpgrdationPanel() {
    LogCustomEvent("LicenseUpgrdationPanel");
    ChangeGameState(LICENSE_UPGRADATION);
    ButtonClickBackward();
}

void MainMenuUIHandler::OpenQuitPanel() {
    LogCustomEvent("OpenQuitPanel");
    ChangeGameState(QUIT);
    // The larger advertisement takes the banner's place here. Without an AdManager the panel opens
    // all the same.
    if (AdManager::Instance) {
        AdManager::Instance->HideBanner();
        AdManager::Instance->ShowMrecBanner();
    }
    ButtonClickBackward();
}

// The order of the tests matters: special pairs of current and last state return early, and the
// rest falls through to mode selection or the main menu. lastState remembers a single step. From
// GARAGE to Upgrade, Back returns to the garage, but lastState is then Upgrade, so another Back
// goes to the main menu.
void MainMenuUIHandler::Back() {
    const GameState state = currentState();
    const auto isIn = [state](auto... states) { return ((state == states) || ...); };

    if (state == MAIN_MENU) return OpenQuitPanel();
    if (state == Upgrade && lastState == GARAGE) return OpenGaragePanel();
    if (isIn(ADVANCE_GRAPHICS, SOUNDS_DISPLAY, GAME_CONTROLS, PLAYER_INFORMATION) && lastState == SETTING) {
        return OpenSettingPanel();
    }
    // The profile panel has no Open method of its own, so its state is set directly.
    if (state == TROPHY_QUEST && lastState == PLAYER_INFORMATION) return OpenSubSettings(PLAYER_INFORMATION);
    if (state == POPUP && lastState == LEVEL_SELECTION) return OpenLevelSelectionPanel();

    ButtonClickBackward();
    // The championship panel lies over the screen without a state, so closing it is the whole step
    // back and the state stays as it is.
    if (isIn(MODE_SELECTION, GARAGE) && LevelSelectionChampionPanel && LevelSelectionChampionPanel->IsEnabled()) {
        return LevelSelectionChampionPanel->SetEnabled(false);
    }
    if (isIn(LEVEL_SELECTION, SETTING, SHOP) && lastState == MODE_SELECTION) {
        OpenModeSelectionPanel();
    } else {
        OpenMainMenu();
    }
    // Reached only on the way to mode selection or the main menu; the early returns above leave
    // the garage's choice alone.
    ResetGarage();
}

// A plainer way home than OpenMainMenu: no banner request, rider walk, audio change or profile.
void MainMenuUIHandler::BackToHome() {
    ChangeGameState(MAIN_MENU);
    ResetGarage();
}

void MainMenuUIHandler::ShowBannerAd() {
    // Asks only when no banner is showing, so panels can call this one after another without
    // repeating the request.
    if (AdManager::Instance && !AdManager::Instance->isShowingBanner) AdManager::Instance->ShowBanner();
}

void MainMenuUIHandler::LogCustomEvent(const std::string& eventName) {
    AnalyticsManager::LogCustomEventToAll(eventName);
}

void MainMenuUIHandler::ButtonClickForward() {
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonClickForward();
}

void MainMenuUIHandler::ButtonClickBackward() {
    if (AudioManager::Instance) AudioManager::Instance->PlayButtonClickBack();
}

void MainMenuUIHandler::UnPauseAudio() {
    if (!AudioManager::Instance) return;
    AudioManager::AudioMasterPlayStatus = false;
    AudioManager::Instance->AudioStatus(false);
}

void MainMenuUIHandler::PlayLevelStartOnLoadingSound() {
    const Ref<AudioManager> audio = AudioManager::Instance;
    if (audio) audio->PlayOneShotAudio(audio->sound_Events.RaceStartButtonSound, Object().Position());
}

void MainMenuUIHandler::EarnFreeCoins() {
    Log::Info("Trying to Earn Free Coins");
}

int MainMenuUIHandler::ObjectivePoint(int level) {
    // Whole cups before this level, held at 4, so later levels all count as part of the last cup.
    const int cup = std::min(level / LevelsPerCup, 4);
    // Levels before the first full cup return their own number; later ones gain two a level but
    // drop back by LevelsPerCup at each new cup up to the fourth. If LevelsPerCup were 10, level
    // 12 would give 24 - 20 = 4, level 19 would give 18, level 20 would give 40 - 30 = 10, and
    // level 60 would give 120 - 50 = 70.
    return cup < 1 ? level : 2 * level - (cup + 1) * LevelsPerCup;
}

// The callback is held by value in the coroutine, so it outlives the caller's copy. What it
// captures must still exist when the wait ends.
Routine MainMenuUIHandler::Delay(delay fun, float duration) {
    co_await Seconds(duration);
    fun();
}

Routine MainMenuUIHandler::CloseDailyReward() {
    co_await Seconds(1);
    GameStateController::Instance->ChangeGameState(MAIN_MENU);
}

Routine MainMenuUIHandler::ScaleUp(Ref<RectTransform> rect, Vec2 small, Vec2 large, float duration) {
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the final size.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        rect->sizeDelta = Lerp(small, large, elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends short of the full size: with 0.3 seconds and frames of 0.125 it sets fractions
    // 0, 0.42 and 0.83, and this line supplies the last step.
    rect->sizeDelta = large;
}

Routine MainMenuUIHandler::ScaleDown(Ref<RectTransform> rect, Vec2 small, Vec2 large, float duration) {
    // Shrinking is the same motion with the ends swapped, so the arguments keep their order of
    // small, then large.
    return ScaleUp(rect, large, small, duration);
}

}  // namespace kd
