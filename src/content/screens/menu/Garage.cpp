/*
 * Builds the garage, with a page for bikes and one for riders under a pair of tabs. The pages
 * share their parts: a strip of entries along the bottom, a panel on the right and a row of
 * offers. Widgets are stored in the screen's bikeSettings or bikerSettings, and an entry's
 * position in those lists is the number its button passes on. GarageScreen fills in the empty
 * texts and handles most taps, while upgrades, career and daily rewards lead to other menu
 * screens.
 */
#include "content/models/ModelDesigns.h"
#include "content/models/ModelPictures.h"
#include "content/models/Showroom.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/services/Services.h"
#include "foundation/data/BikerPersistentData.h"
#include "menus/MainMenuScreen.h"
#include "progression/GarageScreen.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

using namespace kit;
using Stat = GarageScreen::Stats::Type;

// Both sizes are also used to place the notices clear of the panel and the strip, so a change here
// moves those too.
constexpr float PanelWidth = 420;
constexpr float BarHeight = 136;

void AddTabs(GarageScreen& screen, SceneObject& body) {
    const auto tabs = Row(body, 0).At(anchor::TopLeft, 0, Gap);
    // Tab fills these two through references. They are only carriers: the images are passed on to
    // the screen below, along with the sprites for the chosen and the other state.
    TabHeading bikes, riders;
    Tab(tabs, "garage.bikes", "BIKES", "motorbike", bikes)
        .Width(180)
        .OnTap(screen, &GarageScreen::BuyingItemTypeSelection, GarageScreen::BikesTab);
    Tab(tabs, "garage.riders", "RIDERS", "account", riders)
        .Width(180)
        .OnTap(screen, &GarageScreen::BuyingItemTypeSelection, GarageScreen::RidersTab);
    screen.bikeSelectionImage = bikes.heading;
    screen.riderSelectionImage = riders.heading;
    screen.bikeStateImage = bikes.icon;
    screen.riderStateImage = riders.icon;
    screen.bikeSelectedSprite = screen.riderSelectedSprite = Ground(palette::Accent);
    screen.bikeUnSelectedSprite = screen.riderUnSelectedSprite = Ground(palette::Panel);

    // The underline starts out under the same parent as the bikes heading, which agrees with the
    // bikes page being the one shown first.
    const auto underline = Group(*bikes.heading->Object().Parent(), "underline");
    // The top inset of MinControl and the bottom one of -4 leave a strip 4 high just under a tab
    // that is MinControl tall. The right inset allows for the slant.
    Box(underline, palette::Gold, {.slant = Slant}).Fill({-1, MinControl, MinControl * Slant, -4});
    screen.selectionHighlightedState = underline;
}

/// The strip along the bottom that lists a tab's entries.
Widget<ScrollView> AddBar(SceneObject& page, GarageScreen::Selection& tab, std::string id) {
    const auto strip = Box(page, palette::Ink.WithAlpha(0.6f)).At(anchor::Bottom).Height(BarHeight).Wide();
    strip.Enters(From::Bottom, 0.2f)->gradient = palette::Ink.WithAlpha(0.95f);
    Divider(strip).At(anchor::Top).Wide();
    tab.selectedSprite = Ground(palette::Line);
    tab.unLockedSprite = Ground(palette::Raised);
    tab.lockedSprite = Ground(palette::Panel);
    // The highlight belongs to the strip and there is one per tab, so the two pages mark their
    // chosen entries independently.
    tab.highlightedState = Highlight(strip);
    return ScrollRow(strip, std::move(id), 20).Padding({Margin + 8, 20, Margin + 8, 20});
}

// Adds one entry to a strip and returns its tile, which the caller stores as the entry's button
// image.
Widget<Image> AddEntry(GarageScreen& screen, GarageScreen::Selection& tab, SceneObject& bar, std::string_view kind,
                       Sprite picture, std::string name) {
    // The number of lock marks so far is the new entry's index: 0 for the first, giving the id
    // garage.bike0. The lock mark added below moves the count on, so entries have to be added in
    // the order of the data they stand for.
    const int index = int(tab.lockMarks.size());
    const auto button = TapArea(bar, fmt::format("garage.{}{}", kind, index)).Width(148);
    button.OnTap(screen, &GarageScreen::BikesAndBikersChangeButton, index);
    const auto tile = Box(button, colors::White, {.chamfer = 18});
    kit::Picture(tile, std::move(picture), ImageFit::Contain).Fill({4, 2, 4, 23});
    Label(tile, std::move(name), Type::Tag).At(anchor::Bottom, 0, 1).Size(120, 22)->fontSize = 18;
    tab.lockMarks.push_back(Icon(tile, "lock", 20, palette::Gold).At(anchor::TopRight, -5, -5));
    return tile;
}

/// The column on the right, which stands on the bar.
Widget<LineLayout> AddPanel(SceneObject& page) {
    // The panel's foot lies 136 + 16 = 152 above the bottom, which leaves a gap of 16 over the
    // strip.
    return Column(page).At(anchor::BottomRight, -Margin, BarHeight + 16).Width(PanelWidth).Enters(From::Right, 0.1f);
}

Widget<LineLayout> AddSheet(SceneObject& panel) {
    const auto sheet = Column(panel, 6).Padding({22, 14, 18, 16});
    // The card is the sheet's ground. Floating keeps it from being laid out as one more line of
    // the column.
    Card(sheet).Floating();
    return sheet;
}

/// One of these shows at a time.
void AddOffers(MainMenuUIHandler& menu, GarageScreen::Selection& tab, SceneObject& row, NonConsumeableAds kind) {
    // The screen is reached through the menu, so garageScreen must be registered before any offers
    // are built. The daily button needs menuScreen in the same way, so the main menu screen has to
    // exist by then.
    GarageScreen& screen = *menu.panelsType.garageScreen;
    tab.selectBtn = kit::Button(row, "garage.select", "SELECT", Style::Primary, "check")
                        .Flex()
                        .OnTap(screen, &GarageScreen::Select);

    const auto buy = PriceButton(row, "garage.buy", "", Currency::Coins, "BUY").Flex();
    tab.buyBtn = buy.OnTap(screen, &GarageScreen::BuyItem);
    // The price is blank for now; the label is kept so that the screen can write the chosen
    // entry's price on the button.
    tab.priceText = buy.Label();

    const auto daily = kit::Button(row, "garage.daily", "", Style::Secondary, "gift").Flex();
    tab.buyViaDailyReward = daily.OnTap(*menu.panelsType.menuScreen, &MainMenuScreen::DailyReward);
    tab.dailyReawardText = daily.Label();

    const auto watch = VideoButton(row, "garage.video", "WATCH TO UNLOCK").Flex();
    auto& video = watch.Object().Add<WatchRewardedVideo>();
    video.rewardedValue = kind;
    // The counter is placed beside the button's own label by adding it to that label's parent.
    video.counterText = Label(*watch.Label().Object().Parent(), "", Type::Heading).Named("garage.videos");
    // Two events drive the unlock: the counter event goes back to the component's own
    // VideoAdIncrement, and the reward event goes to the screen. Both are connected before the tap
    // that starts a video.
    video.UpdateVideoCounter.Subscribe(video, &WatchRewardedVideo::VideoAdIncrement);
    // The riders page uses this handler too, in spite of its name; rewardedValue is what sets the
    // two apart on the component.
    video.OnReward.Subscribe(screen, &GarageScreen::UnlockBikeOnAd);
    watch.OnTap(video, &WatchRewardedVideo::WatchVideo);
    tab.watchAdToUnlockBtn = video;
}

void AddBikeHeading(GarageScreen& screen, SceneObject& sheet) {
    const auto title = Row(sheet).Height(48);
    screen.itemName = Label(title, "", Type::Title).Flex().Align(anchor::Left).Named("garage.name");
    const auto grade = Box(title, palette::Accent, {.slant = Slant}).Size(52, 40);
    screen._bikeCategory = Label(grade, "", Type::Heading).Named("garage.category");

    const auto rank = Row(sheet, 0).Height(26);
    screen.bikeClassName =
        Label(rank, "", Type::Tag).Flex().Align(anchor::Left).Tint(palette::Gold).Named("garage.class");
    for (int i = 0; i < 4; ++i) {
        const auto socket = Icon(rank, "star", 24, palette::Line);
        // Each gold star lies on a grey one, and only the gold ones are stored. Hiding some of
        // them leaves the grey sockets in view, so a rating of 3 would still show four places.
        screen._stars.push_back(Icon(socket, "star", 24, palette::Gold).Named(fmt::format("garage.star{}", i)));
    }
    Divider(sheet);
}

void AddBikeStats(GarageScreen& screen, SceneObject& sheet) {
    GarageScreen::BikeSelection& tab = screen.bikeSettings;
    // One line per stat, holding references to the screen's fields, so that the loop below fills
    // Speed, speedAmount and the rest by assigning through them. The order matters: stats and
    // upgradeBtns are filled in step, with top speed at 0 and brakes at 3. The brakes go under
    // Stat::Torque and torqAmount.
    const struct {
        std::string id, name;
        Stat type;
        Ref<Text>& figure;
        Ref<Text>& price;
        void (GarageScreen::*upgrade)();
    } lines[] = {
        {"speed", "TOP SPEED", Stat::TopSpeed, screen.Speed, tab.speedAmount, &GarageScreen::UpgradeSpeed},
        {"acceleration", "ACCELERATION", Stat::Acceleration, screen.Accel, tab.rpmAmount, &GarageScreen::UpgradeRpm},
        {"handling", "HANDLING", Stat::SteerHandling, screen.Handling, tab.steerAmount,
         &GarageScreen::UpgradeSteerHandling},
        {"brake", "BRAKES", Stat::Torque, screen.Brake, tab.torqAmount, &GarageScreen::UpgradeBrakeTorq},
    };
    for (const auto& line : lines) {
        const auto row = Row(sheet).Height(MinControl + 2);
        const MeterParts meter = Meter(row, line.name);
        meter.slider.Flex();
        line.figure = meter.value.Named("garage." + line.id);
        // The screen gets the slider and its share together with the stat's type, so it can find a
        // meter by type rather than by position.
        screen.stats.push_back({line.type, meter.slider, meter.share});

        const auto plus = PlusButton(row, "garage.plus." + line.id).Size(140, MinControl).OnTap(screen, line.upgrade);
        // The plus button's label doubles as the price of the next upgrade, in a smaller size so
        // that longer figures fit.
        line.price = plus.Label();
        line.price->fontSize = 22;
        tab.upgradeBtns.push_back(plus);
    }
}

void AddBikesPage(MainMenuUIHandler& menu, GarageScreen& screen) {
    GarageScreen::BikeSelection& tab = screen.bikeSettings;
    const auto page = Group(screen.Object(), "bikes");
    screen.bikesData = page;

    const auto bar = AddBar(page, tab, "garage.bikelist");
    const auto& bikes = Shared<BikePersistentData>().data;
    for (int i = 0; i < int(bikes.size()); ++i) {
        // The loop's i picks the picture and the data, while AddEntry counts for itself. The two
        // agree because the strip starts empty and each bike adds exactly one entry.
        const auto tile = AddEntry(screen, tab, bar, "bike", BikePicture(i), bikes[i].displayName);
        tab.bikeBtn.push_back(tile);
        // The class badge is stored apart from the tile, in the same order, so bikeBtn and
        // bikesClass can be read with one index.
        const auto badge = Badge(tile, ToUpper(NameOf(bikes[i].classCategory))).At(anchor::Top, 0, 10).Height(18);
        badge->fontSize = 16;
        tab.bikesClass.push_back(badge);
    }

    const auto panel = AddPanel(page);
    const auto sheet = AddSheet(panel);
    screen.bikeStatsObj = sheet;
    AddBikeHeading(screen, sheet);
    AddBikeStats(screen, sheet);

    const auto actions = Row(panel, 4).Height(64);
    screen._upgradePanelBtn = kit::Button(actions, "garage.upgrade", "UPGRADE", Style::Secondary, "wrench")
                                  .Flex()
                                  .OnTap(menu, &MainMenuUIHandler::OpenUpgradesPanel);
    // The offers share a row with the upgrade and career buttons. The buttons stretch, so those
    // left showing divide the width between them.
    AddOffers(menu, tab, actions, NonConsumeableAds::Bike);
    const auto career = kit::Button(actions, "garage.career", "", Style::Secondary, "lock").Flex();
    // A bike earned through the career has no price, so this button leads to mode selection; its
    // text is left for the screen to write.
    tab.UnlockViaLevelProgress = career.OnTap(menu, &MainMenuUIHandler::OpenModeSelectionPanel);
    tab.lvlProgressBtnTxt = career.Label();
}

void AddRidersPage(MainMenuUIHandler& menu, GarageScreen& screen) {
    GarageScreen::BikerSelection& tab = screen.bikerSettings;
    // Hidden from the start, so the garage opens on the bikes. Both pages use ids such as
    // garage.buy and garage.name, and hiding one keeps a single set in view.
    const auto page = Group(screen.Object(), "riders").Hidden();
    screen.ridersData = page;

    const auto bar = AddBar(page, tab, "garage.riderlist");
    // The number of riders comes from the texture data but the names and numbers from the skins,
    // so there must be at least as many skins: at() throws if one is lacking.
    for (int i = 0; i < int(Shared<BikerPersistentData>().TextureData.size()); ++i) {
        const RiderSkin& skin = Shared<ModelDesigns>().skins.at(i);
        tab.bikersBtns.push_back(AddEntry(screen, tab, bar, "rider", RiderPicture(i), skin.name));
        // Kept for the panel's heading, under the entry's index. A skin with number 7 and the name
        // ROSS gives "#7  ROSS".
        tab.names.push_back(fmt::format("#{}  {}", skin.number, skin.name));
    }

    const auto panel = AddPanel(page);
    const auto sheet = AddSheet(panel);
    tab.nameText = Label(sheet, "", Type::Title).Height(48).Align(anchor::Left).Named("garage.name");
    Label(sheet, "RACE LEATHERS", Type::Tag).Align(anchor::Left).Tint(palette::Gold);
    Divider(sheet);
    Paragraph(sheet, "Your colours on the grid and on the podium. Every rider is as quick as you are.", Type::Caption)
        .Align(anchor::Left);
    AddOffers(menu, tab, Row(panel, 4).Height(64), NonConsumeableAds::Rider);
}

/// On a canvas of their own, since the upgrade panel shows them too.
void AddNotices(MainMenuUIHandler& menu, GarageScreen& screen) {
    const auto canvas = kit::Canvas(menu.Object(), "GarageNotices", order::TopBar);
    const auto notice = [&](std::string text) {
        // Shifting left by half the panel's width, 210, centres the notice in the room beside the
        // panel. It stands 136 + 36 = 172 above the bottom, clear of the strip.
        return Notice(canvas, std::move(text))
            .At(anchor::Bottom, -PanelWidth / 2, BarHeight + 36)
            .Named("garage.notice");
    };
    screen.notEnoughCoinsText = notice("Not enough coins");
    screen.notEnoughCoins = notice("Not enough coins for this upgrade");
    // This one has no fixed wording, unlike the two above, so the text has to be set before it is
    // shown.
    screen.maxUpgraded = notice("");
}

}  // namespace

void AddGarageScreen(MainMenuUIHandler& menu, const Showroom& showroom) {
    auto& screen = AddMenuScreen<GarageScreen>(menu, menu.GaragePanel, GameState::GARAGE);
    // Registered before the pages are built, because AddOffers looks the screen up through the
    // menu.
    menu.panelsType.garageScreen = screen;
    // The showroom's positions and angles are copied, so the models stand where its stage was
    // built for them.
    screen.bikeSettings.bikePos = showroom.bikePosition;
    screen.bikeSettings.bikeEulerAngle = showroom.bikeAngles;
    screen.bikerSettings.bikerPos = showroom.riderPosition;
    screen.bikerSettings.bikerEulerAngle = showroom.riderAngles;

    const auto body = MenuFrame(menu, screen, "garage", "GARAGE");
    AddTabs(screen, body);
    AddPromoSlot(body, "garage.promo", UTM_Generic_Type::ICON, Screen_Name::garage).At(anchor::TopLeft, 0, -64);
    AddBikesPage(menu, screen);
    AddRidersPage(menu, screen);
    AddNotices(menu, screen);
}

}  // namespace kd
