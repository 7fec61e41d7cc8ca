/*
 * Builds the trophy cabinet and two forms of the licence display: a pop-up in the menu and a small
 * panel beside the race results. The builders create the widgets and hand references to them to
 * the screen objects, which are left to fill in the empty texts. Both licence forms go through
 * AddLicence, so they fill the same fields of LicenseUpgradationScreen and differ in size and
 * surroundings.
 */
#include "content/models/ModelPictures.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuParts.h"
#include "foundation/data/Data.h"
#include "progression/LicenseUpgradationScreen.h"
#include "progression/TrophyCabinetScreen.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/LevelCompletePanel.h"

namespace kd {
namespace {

using namespace kit;

/// By licence number.
constexpr std::array LicenceIcons{"star-outline", "star-half", "star", "trophy-award", "trophy-variant", "crown"};

// Scales the whole block from badgeSize. At 150 the inner disc is inset by 9.375, the icon is 90
// and the texts use Title; at 76 those become 4.75, 45.6 and Heading.
void AddLicence(SceneObject& parent, LicenseUpgradationScreen& screen, float badgeSize) {
    for (const char* icon : LicenceIcons) screen.licenseSprites.push_back(Sprite::Icon(icon));
    const auto row = Row(parent, 18);
    const auto medal = Box(row, palette::Gold, {.radius = 1000}).Size(badgeSize, badgeSize);
    medal->gradient = Color::Hex(0xe08a0b);
    Box(medal, palette::Ink, {.radius = 1000}).Fill(Edges::All(badgeSize / 16));
    // The first icon stands in until the screen picks one of licenseSprites, which keeps the order
    // of LicenceIcons.
    screen.licenseBadge = Icon(medal, LicenceIcons[0], badgeSize * 0.6f, palette::Gold);

    const auto column = Column(row, badgeSize / 12).Flex().Align(anchor::Left);
    const auto step = Row(column, 6).Align(anchor::Left);
    const Type type = badgeSize > 100 ? Type::Title : Type::Heading;
    screen.upgradedFromText = Label(step, "", type).Named("licence.from");
    const auto arrows = Icon(step, "chevron-double-right", 30, palette::Accent);
    screen.upgradedToText = Label(step, "", type).Named("licence.to").Tint(palette::Gold);
    // This is checked once, while the widgets are built. At the top licence there is no next step,
    // so a fixed LEGEND takes the place of the arrows. Both step texts still exist, so the
    // screen's references stay filled.
    if (Data::gameSaveData.licenseCategory == GameSaveData::TopLicense) {
        arrows.Hidden();
        Label(step, "LEGEND", type).Tint(palette::Gold);
    }

    screen.licenseFiller = Bar(column, palette::Gold).Wide();
    const auto count = Row(column);
    screen.cupNameText =
        Label(count, "", Type::Tag).Flex().Align(anchor::Left).Tint(palette::Muted).Named("licence.cup");
    screen.progressText = Label(count, "", Type::Tag).Named("licence.progress");
}

// Builds both looks of a slot, one on top of the other, and returns them with the count. Neither
// is hidden here; the choice is left to the holder of the returned references. The entrance value
// grows with the cup, for example 0.24 for a cup whose value is 3, so the cards come in one after
// another.
TrophyCabinetScreen::TrophiesContent AddTrophySlot(SceneObject& row, CategoryClass cup) {
    const auto card = Column(Card(row).Flex().Enters(From::Bottom, 0.08f * float(cup)), 10).Padding(Edges::All(16));
    const auto niche = Box(card, palette::Ink.WithAlpha(0.7f), {.chamfer = 12}).Flex();
    niche->gradient = palette::Raised.WithAlpha(0.6f);

    const auto won = kit::Group(niche, "trophy"), locked = kit::Group(niche, "locked");
    Box(won, palette::Gold.WithAlpha(0.22f), {.radius = 1000, .blur = 70}).Size(130, 200);
    kit::Picture(won, TrophyPicture(cup), ImageFit::Contain).Size(290, 290);
    // The same picture under a nearly opaque ink tint serves as the dark shape of a trophy not yet
    // won.
    kit::Picture(locked, TrophyPicture(cup), ImageFit::Contain).Size(290, 290).Tint(palette::Ink.WithAlpha(0.85f));
    Icon(locked, "lock", 48, palette::Muted).Named("trophies.lock");

    Label(card, ToUpper(NameOf(cup)) + " CUP", Type::Heading);
    const auto count = Amount(card, Currency::Trophies, "00", Type::Title);
    return {won, locked, count.Named("trophies.count")};
}

}  // namespace

void AddTrophyCabinet(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<TrophyCabinetScreen>(menu, menu.TrophyCabinet, GameState::TROPHY_QUEST);
    const auto page = Column(MenuPage(menu, screen, "trophies", "TROPHY CABINET")).Flex();
    const auto shelf = Row(page, 16).Flex();
    for (const CategoryClass cup : ValuesOf<CategoryClass>()) {
        // None has no trophy and gets no slot, so the positions in screen.trophies count from the
        // first real cup, in the order of the enum.
        if (cup != CategoryClass::None) screen.trophies.push_back(AddTrophySlot(shelf, cup));
    }
    Label(page, "Win all ten races of a cup, and claim its trophy on your licence.", Type::Caption);
    screen.Object().SetActive(false);
}

void AddLicencePopUp(MainMenuUIHandler& menu) {
    auto& screen =
        AddMenuScreen<LicenseUpgradationScreen>(menu, menu.LicenseUpgradation, GameState::LICENSE_UPGRADATION);
    const DialogParts dialog = MenuDialog(screen, "licence", "YOUR LICENCE", 700);
    BindBack(dialog.close, menu);
    AddLicence(dialog.body, screen, 150);
    Paragraph(dialog.body, "Win all ten races of the cup, and then its Season Pass, to move up.", Type::Caption);

    // Goes back just as the close button does, but without a key, since BindBack has already given
    // Escape to the close button.
    kit::Button(dialog.buttons, "licence.back", "OK", Style::Secondary).OnTap(menu, &MainMenuUIHandler::Back);
    screen.enableSeasonPass = kit::Button(dialog.buttons, "licence.seasonpass", "SEASON PASS", Style::Gold, "sitemap")
                                  .Width(280)
                                  .OnTap(menu, &MainMenuUIHandler::OpenseasonPassRace);
}

// Outside the campaign nothing is built or subscribed, and ui.LicenseUpgradePanel keeps the value
// it had. In the campaign, ui.panelsType.completeScreen has to be set before this call, because
// its event is subscribed to here.
void AddLicencePopUp(GameplayUIManager& ui) {
    if (ui.gamePlayData.gameMode != GameModes::CAMPAIGN) return;
    // Beside the results and under their dialogs, so that it costs no tap between two races.
    auto& screen = AddScreen<LicenseUpgradationScreen>(ui.Object(), "LicenseUpgradePanel",
                                                       GameState::LICENSE_UPGRADATION, order::Screen - 1);
    ui.LicenseUpgradePanel = screen.Object().Get<kd::Canvas>();
    ui.panelsType.completeScreen->resultsRecorded.Subscribe(ui, &GameplayUIManager::ShowLicenseUpgrade);

    const auto card = Column(screen.Object(), 10).At(anchor::BottomLeft, Margin, 112).Width(470);
    // The wide right padding of 92 keeps the content away from the close button in the top right
    // corner.
    Card(card.Padding({18, 14, 92, 16}).Enters(From::Left, 0.3f)).Floating();
    AddLicence(card, screen, 76);
    // The field that holds a button in the menu's pop-up holds a plain badge here, which has no
    // tap handler.
    screen.enableSeasonPass = Badge(card, "SEASON PASS UNLOCKED", palette::Gold).Named("licence.unlocked");
    IconButton(card, "licence.close", "close").Floating().At(anchor::TopRight, -10, -10).OnTap(ui, [&ui] {
        // Disables the canvas and keeps the panel, so it can be enabled again.
        ui.LicenseUpgradePanel->SetEnabled(false);
    });
}

}  // namespace kd
