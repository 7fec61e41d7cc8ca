/*
 * Runs the settings hub: three tabs on one screen, plus buttons that lead to other pages, the
 * tutorial and outside links. A tab button goes through OpenModule, which clears the screen,
 * records the tab and lets ShowModule switch on its panel and highlighter. Initialize takes a
 * shorter way to the game settings and rewinds the credits. OnFrame moves the credits on only
 * while their tab is open, as told by gameInfoScroller.
 */
#include "menus/settings/SettingScreen.h"

#include "foundation/data/GameDataManager.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/widgets/ObjectHighlighter.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/ui/ScrollView.h"

namespace kd {
namespace {

// The time in which the progress grows by 1. At 60 frames a second each frame adds about 0.0008.
constexpr float CreditsSeconds = 20;

}  // namespace

using enum SettingScreen::Settings_Sub_Module;

void SettingScreen::OnStart() {
    UIBase::OnStart();
    ApplySavedMutes();
}

void SettingScreen::OnFrame() {
    if (isActive && gameInfoScroller)
        infoScroller->SetProgress(infoScroller->Progress() + Time::Delta() / CreditsSeconds);
}

void SettingScreen::OnDisable() {
    const SfxVolume &heard = gameplayData.AudioVolume, &saved = gameData.AudioVolume;
    if (GameDataManager::instance &&
        (heard.MusicVolume != saved.MusicVolume || heard.SoundVolume != saved.SoundVolume)) {
        GameDataManager::instance->SaveAudioSetting();
    }
}

void SettingScreen::Initialize() {
    DisableAllPanels();
    ShowModule(Game_Settings);
    infoScroller->SetProgress(0);
    topHeadingsPanel->SetActive(true);
}

// The controller may be absent. The order matters: DisableAllPanels clears gameInfoScroller, so
// the flag is set after it, and HandleSubModulePanels reads the module recorded just before.
void SettingScreen::OpenModule(Settings_Sub_Module module, std::string_view logLine) {
    // An opening that is still under way must finish, or the screen would stay half faded.
    if (controller) controller->SetEnabled(module == Game_Settings || controller->StateName() == Clip);
    DisableAllPanels();
    Current_Settings_Module = module;
    Log::Info("{}", logLine);
    gameInfoScroller = module == Game_Info;
    HandleSubModulePanels();
    PlayButtonClickForward();
    // DisableAllPanels has hidden the headings and ShowModule does not bring them back, so this
    // must come last.
    topHeadingsPanel->SetActive(true);
}

void SettingScreen::DisableAllPanels() {
    for (const auto& panel : {Social_Login_Panel, Game_Settings_Panel, Game_Info_Panel, topHeadingsPanel}) {
        panel->SetActive(false);
    }
    gameInfoScroller = false;
}

// Each panel gets its own comparison with the module, so showing one tab also hides the other two.
void SettingScreen::ShowModule(Settings_Sub_Module module) {
    Social_Login_Panel->SetActive(module == Social_Login);
    Game_Settings_Panel->SetActive(module == Game_Settings);
    Game_Info_Panel->SetActive(module == Game_Info);
    headingBarSetting->SetActive(module == Game_Settings);
    HandleModuleHighlighters(module);
}

void SettingScreen::HandleModuleHighlighters(Settings_Sub_Module module) {
    SocialLoginHighlighter->HighlightObject(module == Social_Login);
    GameSettingHighlighter->HighlightObject(module == Game_Settings);
    GameInfoHighlighter->HighlightObject(module == Game_Info);
}

void SettingScreen::OpenPage(GameState page) {
    MainMenuUIHandler::Instance->OpenSubSettings(page);
    PlayButtonClickForward();
}

void SettingScreen::PlayTutorial() {
    // Or the lesson would wait for the next race, of whichever mode.
    if (Saved().Fuel <= 0) return MainMenuUIHandler::Instance->OpenPopup();

    gameplayData.IsTutorial = true;
    // Starts the lesson from its first step, even if an earlier one stopped part way.
    gameplayData.TutorialStepCount = 0;
    MainMenuUIHandler::Instance->QuickPlayCarrierTutorial();
}

void SettingScreen::VisitUsLinks(const std::string& url) {
    PlayButtonClickForward();
    Shared<Device>().OpenUrl(url);
}

}  // namespace kd
