/*
 * Builds the settings hub: a row of three heading tabs above three panels for the game, the
 * account and the credits. AddSettingsHub creates the SettingScreen, and each builder adds its
 * panel under a common group and stores it in the screen. Tabs, cards and links are described by
 * an Action, whose handler is a SettingScreen method, so their taps end up in that screen, which
 * switches panels or opens pages and links. Leaderboard buttons are wired through the menu
 * instead.
 */
#include "content/screens/Logo.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/settings/SettingScreen.h"
#include "menus/widgets/ObjectHighlighter.h"
#include "platform/device/Device.h"

namespace kd {
namespace {

using namespace kit;
using Handler = void (SettingScreen::*)();

// The id is the widget's name and the label what the player reads. The handler takes no arguments,
// which lets tabs, cards and link buttons all be wired in the same way.
struct Action {
    const char *id, *label, *icon;
    Handler handler;
};

struct Credit {
    const char *heading, *text;
};
// The size is spelled out, so it has to change along with the entries. With fewer than six, the
// remaining ones would hold null pointers, which AddGameInfo would pass on as text.
constexpr std::array<Credit, 6> Credits{{
    {"THE GAME",
     "Ten circuits, five cups and eleven rivals. Win the career level by level, build up your garage, and take on the "
     "knockouts, the series and the season pass."},
    {"MADE BY", "The Kneedown team. Every bike, rider, circuit and tune is of our own making."},
    {"TYPE AND ICONS", "Roboto, and the Material Design Icons."},
    {"FLAGS", "Noto Color Emoji."},
    {"ANNOUNCER", "Spoken by Flite."},
    {"BUILT WITH",
     "SDL, Bullet, OpenAL Soft, FreeType, GLM, curl, FFmpeg, fmt, spdlog, CLI11 and JSON for Modern C++."},
}};

// Makes one heading tab with a highlighter that holds its accent box, icon and text, the parts
// that change with the selection. The faint white box is not given to the highlighter and so stays
// as it is. The caller stores the result in the screen, one highlighter for each tab.
Ref<ObjectHighlighter> AddHeading(SceneObject& row, SettingScreen& screen, const Action& action) {
    const auto tab = TapArea(row, action.id).Size(260, MinControl).OnTap(screen, action.handler);
    Box(tab, colors::White.WithAlpha(0.05f), {.slant = Slant});
    auto& highlighter = tab.Object().Add<ObjectHighlighter>();
    highlighter.unselectedColor = palette::Muted;
    highlighter.HighlighterObject = Box(tab, palette::Accent, {.slant = Slant});
    const auto caption = Row(tab, 8);
    highlighter.icon = Icon(caption, action.icon, 28);
    highlighter.HighlighterText = Label(caption, action.label, Type::Heading);
    return highlighter;
}

void AddGameSettings(SceneObject& parent, SettingScreen& screen) {
    // Each entry pairs an Action with the hint under its label. A further page needs just another
    // entry here, since the cards share the row's width equally.
    const std::pair<Action, const char*> pages[] = {
        {{"settings.sound", "SOUND & DISPLAY", "volume-high", &SettingScreen::OpenSoundDisplaySettings},
         "Volumes, quality and units"},
        {{"settings.controls", "CONTROLS", "gamepad-variant", &SettingScreen::OpenGameControls},
         "Steering and throttle"},
        {{"settings.graphics", "GRAPHICS", "monitor", &SettingScreen::OpenAdvanceGraphics},
         "Frame rate, shadows, textures"},
        {{"settings.profile", "PROFILE", "account-circle", &SettingScreen::OpenPlayerInfo}, "Name, flag and records"},
    };
    const auto panel = Column(parent, 16);
    screen.Game_Settings_Panel = panel;
    const auto cards = Row(panel, 16).Flex();
    for (const auto& [action, hint] : pages) {
        const auto card = CardButton(cards, action.id).Flex().OnTap(screen, action.handler);
        const auto column = Column(card, 10).Align(anchor::Center).Padding(Edges::All(16));
        Icon(Box(column, palette::Ink.WithAlpha(0.6f), {.radius = 1000}).Size(170, 170), action.icon, 100,
             palette::Accent);
        // An empty spacer: with the column's gap of 10 on either side, it puts 10 + 16 + 10 = 36
        // between the disc and the label.
        Group(column).Height(16);
        Label(column, action.label, Type::Heading);
        Label(column, hint, Type::Caption);
    }

    const auto bar =
        SettingRow(panel, "New to the saddle? Ride the first race again, with hints.", "school").Height(84);
    // Stored apart from the panel, so that the screen can address the tutorial bar by itself.
    screen.headingBarSetting = bar;
    kit::Button(bar, "settings.tutorial", "TUTORIAL").OnTap(screen, &SettingScreen::PlayTutorial);
}

// Adds a column with one button for each link that has an address. The column starts hidden and
// the first such link shows it, so with no addresses it stays hidden, and with two out of four it
// shows two buttons.
void AddLinks(SceneObject& panel, SettingScreen& screen, std::initializer_list<std::pair<Link, Action>> links) {
    const auto column = Column(panel).Align(anchor::Center).Hidden();
    for (const auto& [link, action] : links) {
        // This comes before the column is activated, so a link without an address neither reveals
        // the column nor leaves a button that leads nowhere.
        if (AddressOf(link).empty()) continue;
        column.Object().SetActive(true);
        kit::Button(column, action.id, action.label, Style::Secondary, action.icon)
            .Width(300)
            .OnTap(screen, action.handler);
    }
}

void AddAccount(SceneObject& parent, MainMenuUIHandler& menu, SettingScreen& screen) {
    const auto panel = Row(parent, 20);
    screen.Social_Login_Panel = panel;
    // The card flexes, so it takes the width that the column of links beside it does not use.
    const auto account = Column(Card(panel).Flex(), 18).Align(anchor::Center).Padding(Edges::All(28));
    Icon(account, "account-circle", 150, palette::Accent);
    Label(account, "YOUR RECORDS", Type::Title);
    Paragraph(account, "Your experience and your distance go on the leaderboards after each win.").Tint(palette::Muted);
    AddLeaderboardButtons(Row(account).Size(620, 64), "settings", menu);

    AddLinks(panel, screen,
             {{Link::videoChannel, {"settings.videos", "VIDEOS", "video", &SettingScreen::VideoChannelLink}},
              {Link::shortMessages, {"settings.news", "NEWS", "message-text", &SettingScreen::ShortMessageLink}},
              {Link::socialNetwork,
               {"settings.community", "COMMUNITY", "account-multiple", &SettingScreen::SocialNetworkLink}},
              {Link::photoNetwork, {"settings.photos", "PHOTOS", "camera", &SettingScreen::PhotoNetworkLink}}});
}

void AddGameInfo(SceneObject& parent, SettingScreen& screen) {
    const auto panel = Row(parent, 20);
    screen.Game_Info_Panel = panel;
    // The name beside the credits, which read as a table, so that all of them show on a 16:9 screen.
    const auto credits = ScrollColumn(Card(panel).Flex(), "settings.credits", 10).At(anchor::Center).Size(1160, 410);
    screen.infoScroller = credits;
    // The name takes 330 and the gap 40 of the 1160, which leaves 790 for the table. A line of it
    // needs 200 + 24 + 560 = 784, so widening one part means narrowing another.
    const auto page = Row(credits, 40).Align(anchor::Left);
    const auto name = Column(page, 10).Width(330).Align(anchor::Center);
    Logo(name, 0.42f);
    Label(name, "Version " + Shared<Device>().appVersion, Type::Caption);
    const auto table = Column(page, 16).Flex();
    for (const Credit& credit : Credits) {
        const auto line = Row(table, 24).Align(anchor::TopLeft);
        Label(line, credit.heading, Type::Heading).Tint(palette::Gold).Width(200).Align(anchor::TopRight);
        Paragraph(line, credit.text).Width(560).Align(anchor::TopLeft);
    }

    AddLinks(
        panel, screen,
        {{Link::storePage, {"settings.rate", "RATE US", "star", &SettingScreen::ShowRateUs}},
         {Link::developerPage, {"settings.games", "MORE GAMES", "gamepad-variant", &SettingScreen::MoreGames}},
         {Link::website, {"settings.website", "VISIT US", "web", &SettingScreen::VisitUs}},
         {Link::supportEmail, {"settings.support", "SUPPORT", "email", &SettingScreen::Email}},
         {Link::brandPrivacyPolicy, {"settings.privacy", "PRIVACY", "shield", &SettingScreen::ShowPrivacyPolicy}}});
}

}  // namespace

void AddSettingsHub(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<SettingScreen>(menu, menu.SettingPanel, GameState::SETTING);
    menu.panelsType.settingsScreen = screen;
    const auto column = Column(MenuPage(menu, screen, "settings", "SETTINGS"), 16).Flex();

    const auto headings = Row(column, 0).Height(MinControl).Align(anchor::Left);
    screen.topHeadingsPanel = headings;
    // The tabs stand in the order of these calls, and each handler must match the highlighter it
    // is stored with, or a tap would open one panel under the heading of another.
    screen.GameSettingHighlighter =
        AddHeading(headings, screen, {"settings.game", "GAME", "settings", &SettingScreen::OpenBaseSettingsPanel});
    screen.SocialLoginHighlighter = AddHeading(
        headings, screen, {"settings.social", "SOCIAL", "account-multiple", &SettingScreen::OpenSocialLoginPanel});
    screen.GameInfoHighlighter =
        AddHeading(headings, screen, {"settings.info", "ABOUT", "information", &SettingScreen::OpenGameInfoPanel});

    // The panels share one group instead of following each other in the column, so they occupy the
    // same area under the headings. None is hidden here, so it is up to the screen to show one at
    // a time.
    const auto panels = Group(column).Flex();
    AddGameSettings(panels, screen);
    AddAccount(panels, menu, screen);
    AddGameInfo(panels, screen);
}

}  // namespace kd
