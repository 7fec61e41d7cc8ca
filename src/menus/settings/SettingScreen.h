/*
 * Declares the settings hub, whose many one-line handlers lead into a few shared routes. Tab
 * buttons pass a module to OpenModule, page buttons a GameState to OpenPage, and link buttons an
 * address to VisitUsLinks. A new button of one of these kinds therefore needs just one more line
 * here.
 */
#pragma once

#include "menus/Links.h"
#include "menus/settings/SettingsPage.h"

namespace kd {

// Declaring the names is enough, as the class holds these two only through Ref.
class ObjectHighlighter;
class ScrollView;

/// The settings hub: the way to the four pages, the account tab, and the game's credits with its links.
class SettingScreen : public SettingsPage {
public:
    // A further tab needs a value here, a panel and a highlighter, and its lines in
    // DisableAllPanels, ShowModule and HandleModuleHighlighters.
    enum class Settings_Sub_Module { Social_Login, Game_Settings, Game_Info };

    // OpenModule sets it before HandleSubModulePanels reads it.
    Settings_Sub_Module Current_Settings_Module = Settings_Sub_Module::Game_Settings;
    Ref<SceneObject> Social_Login_Panel, Game_Settings_Panel, Game_Info_Panel;
    // The headings stay up on every tab, while the heading bar belongs to the game settings alone.
    Ref<SceneObject> topHeadingsPanel, headingBarSetting;
    Ref<ObjectHighlighter> SocialLoginHighlighter, GameSettingHighlighter, GameInfoHighlighter;
    Ref<ScrollView> infoScroller;
    /// The credits roll by themselves.
    bool gameInfoScroller = false;

    /// Shows the game settings, whichever tab was open last.
    void Initialize();
    void OpenSocialLoginPanel() { OpenModule(Settings_Sub_Module::Social_Login, "OpenSocialLoginPanel"); }
    void OpenBaseSettingsPanel() { OpenModule(Settings_Sub_Module::Game_Settings, "OpenBaseSettingPanel"); }
    void OpenGameInfoPanel() { OpenModule(Settings_Sub_Module::Game_Info, "OpenGameInfoPanel"); }
    // Also hides the headings and stops the credits, so a caller that goes on to show a tab must
    // restore both.
    void DisableAllPanels();
    void HandleSubModulePanels() { ShowModule(Current_Settings_Module); }

    void OpenSoundDisplaySettings() { OpenPage(GameState::SOUNDS_DISPLAY); }
    void OpenGameControls() { OpenPage(GameState::GAME_CONTROLS); }
    void OpenPlayerInfo() { OpenPage(GameState::PLAYER_INFORMATION); }
    void OpenAdvanceGraphics() { OpenPage(GameState::ADVANCE_GRAPHICS); }
    // With no fuel left it opens the pop-up and leaves the tutorial flags untouched.
    void PlayTutorial();

    void ShowRateUs() { VisitUsLinks(AddressOf(Link::storePage)); }
    void ShowPrivacyPolicy() { VisitUsLinks(AddressOf(Link::brandPrivacyPolicy)); }
    void MoreGames() { VisitUsLinks(AddressOf(Link::developerPage)); }
    void VisitUs() { VisitUsLinks(AddressOf(Link::website)); }
    void VideoChannelLink() { VisitUsLinks(AddressOf(Link::videoChannel)); }
    void ShortMessageLink() { VisitUsLinks(AddressOf(Link::shortMessages)); }
    void SocialNetworkLink() { VisitUsLinks(AddressOf(Link::socialNetwork)); }
    void PhotoNetworkLink() { VisitUsLinks(AddressOf(Link::photoNetwork)); }
    void Email() { VisitUsLinks("mailto:" + AddressOf(Link::supportEmail) + "?subject:&body:"); }
    void VisitUsLinks(const std::string& url);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OpenModule(Settings_Sub_Module module, std::string_view logLine);
    // Switches panels and highlighters only; it neither records the module nor touches the top
    // headings.
    void ShowModule(Settings_Sub_Module module);
    void HandleModuleHighlighters(Settings_Sub_Module module);
    void OpenPage(GameState page);
};

}  // namespace kd
