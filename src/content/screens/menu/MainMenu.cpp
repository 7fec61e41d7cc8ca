/*
 * Builds the main menu, the quit dialog and the top bar with the player's balances. Widgets that
 * change later are stored in fields of their screen, while fixed ones are just created and bound.
 * Taps that lead to another panel mostly go to the menu controller, and the rest go to the screen
 * itself. The top bar has a canvas of its own, so it does not belong to one panel.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/services/Services.h"
#include "menus/MainMenuScreen.h"
#include "menus/QuitScreen.h"
#include "menus/shop/TopBarScreen.h"

namespace kd {
namespace {

using namespace kit;

/// A line of the menu's list.
Widget<kd::Button> Entry(SceneObject& list, std::string id, std::string label, std::string_view icon) {
    // The new entry is already a child when ChildCount is read, so in an otherwise empty list the
    // first gets 0.06 and the fifth 0.30, and the lines slide in one after another.
    const auto entry = TapArea(list, std::move(id)).Size(320, 62).Enters(From::Left, 0.06f * float(list.ChildCount()));
    Box(entry, palette::Panel.WithAlpha(0.88f), {.slant = Slant});
    Box(entry, palette::Line.WithAlpha(0.7f), {.slant = Slant, .stroke = 1.5f});
    // A strip 20 wide on the left edge. The caption's side padding of 34 keeps the icon clear of
    // it.
    Box(entry, palette::Accent, {.slant = Slant}).At(anchor::Left).Size(20, 62);
    const auto caption = Row(entry, 14).Padding(Edges::Sides(34)).Align(anchor::Left);
    Icon(caption, icon, 32, palette::Gold);
    Label(caption, std::move(label), Type::Heading);
    return entry;
}

void AddGreeting(MainMenuScreen& screen) {
    const auto greeting = Column(screen.Object(), 0).At(anchor::TopLeft, Margin, -16).Enters(From::Left);
    Label(greeting, "READY TO RIDE", Type::Tag).Align(anchor::Left).Tint(palette::Gold);
    screen.playerNameText = Label(greeting, "", Type::Title).Align(anchor::Left).Named("menu.name");
    // The name is shown as plain text, so characters that look like markup appear as they are and
    // cannot change the style.
    screen.playerNameText->richText = false;
    screen.TitleObject = greeting;
}

void AddList(MainMenuUIHandler& menu, MainMenuScreen& screen) {
    const auto list = Column(screen.Object(), 10).At(anchor::Left, Margin, -20);
    Entry(list, "menu.garage", "GARAGE", "motorbike").OnTap(menu, &MainMenuUIHandler::OpenGaragePanel);
    const auto daily = Entry(list, "menu.daily", "DAILY REWARD", "gift").OnTap(screen, &MainMenuScreen::DailyReward);
    // The badge starts hidden, and the screen can show it through dots. It is a child of the entry
    // and moves in with it.
    screen.dots = {Badge(daily, "NEW", palette::Gold).At(anchor::TopRight, 14, 10).Named("menu.dot").Hidden()};
    Entry(list, "menu.shop", "SHOP", "cart").OnTap(menu, &MainMenuUIHandler::OpenShopPanel);
    Entry(list, "menu.trophies", "TROPHIES", "trophy").OnTap(menu, &MainMenuUIHandler::OpenTrophyCabinetPanel);
    Entry(list, "menu.licence", "LICENCE", "certificate").OnTap(menu, &MainMenuUIHandler::OpenLicenseUpgrdationPanel);
}

void AddCornerButtons(MainMenuUIHandler& menu, MainMenuScreen& screen) {
    const auto row = Row(screen.Object(), 4).At(anchor::BottomLeft, Margin, Margin).Enters(From::Bottom, 0.3f);
    // Escape on the main menu does the same as this button, as BindBack ties both to Back.
    BindBack(IconButton(row, "menu.back", "power"), menu);
    IconButton(row, "menu.settings", "settings").OnTap(menu, &MainMenuUIHandler::OpenSettingPanel);
    // ForLink returns the button whether or not it hides it, so the handler can be chained in both
    // cases.
    ForLink(IconButton(row, "menu.rate", "star"), Link::storePage).OnTap(screen, &MainMenuScreen::ShowRateUs);
    ForLink(IconButton(row, "menu.games", "gamepad-variant"), Link::otherGame)
        .OnTap(screen, &MainMenuScreen::MoreGames);
    ForLink(IconButton(row, "menu.privacy", "shield"), Link::privacyPolicy)
        .OnTap(screen, &MainMenuScreen::ShowPrivacyPolicy);
}

/// A balance that opens the shop.
Widget<kd::Button> ChipButton(SceneObject& bar, std::string id, float width) {
    const auto button = TapArea(bar, std::move(id)).Size(width, MinControl);
    Icon(Box(button, palette::Good, {.slant = Slant}).At(anchor::Right).Size(42, 44), "plus", 26, palette::Ink);
    return button;
}

}  // namespace

void AddMainMenuScreen(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<MainMenuScreen>(menu, menu.MainMenuPanel, GameState::MAIN_MENU);
    menu.panelsType.menuScreen = screen;
    SceneObject& canvas = screen.Object();

    // Made first so that it lies behind the texts and the list. It fades from dark at the left
    // edge to clear at 520, which keeps the list readable over whatever is behind the menu.
    const auto shade = Box(canvas, palette::Ink.WithAlpha(0.85f)).At(anchor::Left).Width(520).Tall();
    shade->gradient = palette::Ink.WithAlpha(0);
    shade->horizontalGradient = true;
    AddGreeting(screen);
    AddList(menu, screen);
    AddCornerButtons(menu, screen);
    // Moved down by the header's height and two gaps, to stay clear of the top bar.
    AddPromoSlot(canvas, "menu.promo", UTM_Generic_Type::ICON, Screen_Name::main_menu)
        .At(anchor::TopRight, -Margin, -HeaderHeight - 2 * Gap);
    AddPromoSlot(canvas, "menu.banner", UTM_Generic_Type::BANNER, Screen_Name::main_menu)
        .At(anchor::Bottom, -Margin, Margin);

    const auto start = Column(canvas).At(anchor::BottomRight, -Margin, Margin).Enters(From::Right, 0.2f);
    // Kept in a field so that the screen can reach it after building; the play button below needs
    // no such reference.
    screen.seasonPassButton = kit::Button(start, "menu.seasonpass", "SEASON PASS", Style::Gold, "sitemap")
                                  .Width(340)
                                  .OnTap(menu, &MainMenuUIHandler::OpenseasonPassRace);
    const auto play = kit::Button(start, "menu.play", "RACE", Style::Primary, "flag-checkered").Size(340, 104);
    play.OnTap(menu, &MainMenuUIHandler::OpenModeSelectionPanel).Label().fontSize = 60;
    // Enlarges the icon to match the larger text. The child is looked up by name and used without
    // a check, so the button must keep its icon argument.
    Widget<Image>(play.Object().FindChild("icon")->Get<Image>()).Size(60, 60);
}

void AddQuitScreen(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<QuitScreen>(menu, menu.QuitPanel, GameState::QUIT);
    const DialogParts dialog = MenuDialog(screen, "quit", "LEAVE THE GAME?", 560);
    screen.TitleObject = dialog.title;
    Icon(dialog.body, "motorbike", 110, palette::Muted);
    Paragraph(dialog.body, "Your progress is saved. The grid will be waiting.");
    BindBack(dialog.close, menu);
    // Does the same as the close button, which alone holds the Escape key here.
    kit::Button(dialog.buttons, "quit.back", "STAY", Style::Secondary).OnTap(menu, &MainMenuUIHandler::Back);
    kit::Button(dialog.buttons, "quit.yes", "QUIT").OnTap(screen, &QuitScreen::QuitGame);
    AddPromoSlot(screen.Object(), "quit.promo", UTM_Generic_Type::NATIVE, Screen_Name::quit)
        .At(anchor::BottomRight, -Margin, Margin);
}

// The screen component is added by hand and not through AddMenuScreen, so no canvas field of the
// controller is set. The state it belongs to is therefore assigned here.
void AddTopBar(MainMenuUIHandler& menu) {
    const auto canvas = kit::Canvas(menu.Object(), "TopBar", order::TopBar);
    auto& screen = canvas.Object().Add<TopBarScreen>();
    screen.PanelUIState = GameState::MAIN_MENU;
    menu.panelsType.topBarScreen = screen;

    const auto bar = Row(canvas, 2).At(anchor::TopRight, -Margin).Height(HeaderHeight);
    screen.xpAmountText = Chip(bar, Currency::Xp).Width(122).Named("topbar.xp");
    screen.PassesText = Chip(bar, Currency::Passes).Width(100).Named("topbar.passes");

    const auto fuel = ChipButton(bar, "topbar.shop", 170).OnTap(screen, &TopBarScreen::Shop);
    screen.fuelAmountText = Chip(fuel, Currency::Fuel).At(anchor::Left).Width(138).Named("topbar.fuel");
    // Hangs below the fuel chip through its negative offset, and is empty until the screen writes
    // to it.
    const auto refill = Label(fuel, "", Type::Tag).At(anchor::Bottom, -16, -15).Tint(palette::Gold);
    refill.Named("topbar.refill")->fontSize = 18;
    screen.fuelDescriptiveText = refill;

    const auto coins = ChipButton(bar, "topbar.cash", 190).OnTap(screen, &TopBarScreen::Cash);
    screen.CoinsAmountText = Chip(coins, Currency::Coins).At(anchor::Left).Width(158).Named("topbar.coins");
    IconButton(bar, "topbar.free", "gift", Style::Video).OnTap(screen, &TopBarScreen::FreeRewards);
}

}  // namespace kd
