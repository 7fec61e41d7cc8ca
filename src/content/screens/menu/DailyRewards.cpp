/*
 * Builds the daily reward screen: a tab and a page of tiles per week, a side panel for the chosen
 * day, and two pop-ups on canvases of their own. The reward table in DailyRewardsScreen decides
 * how many weeks there are and what each tile pictures. Tapping a tile goes to its
 * DailyRewardDayContent, while claims go either straight to the screen or through
 * ClaimRewardWithVideo. The status texts are left empty for those components to fill.
 */
#include "content/models/ModelPictures.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/daily/ClaimRewardWithVideo.h"
#include "menus/daily/DailyRewardDayContent.h"
#include "menus/daily/DailyRewardsScreen.h"

namespace kd {
namespace {

using namespace kit;

constexpr int DaysInWeek = DailyRewardsScreen::DaysInWeek;
constexpr Shape TileShape{.chamfer = 14};

// For riders and bikes the reward's value is the number of the model to picture; for currencies it
// plays no part in the picture. Types without a case of their own get the timer icon.
Widget<Image> RewardPicture(SceneObject& parent, const DailyRewardsValues::Days& reward) {
    constexpr float Size = 104;
    switch (reward.rewardType) {
        case DailyRewardTypes::Cash: return CurrencyIcon(parent, Currency::Coins, Size);
        case DailyRewardTypes::RaceKeys: return CurrencyIcon(parent, Currency::Fuel, Size);
        case DailyRewardTypes::TournamentPasses: return CurrencyIcon(parent, Currency::Passes, Size);
        case DailyRewardTypes::Rider: return kit::Picture(parent, RiderPicture(reward.rewardValue), ImageFit::Contain);
        case DailyRewardTypes::Bike: return kit::Picture(parent, BikePicture(reward.rewardValue), ImageFit::Contain);
        default: return Icon(parent, "timer", Size, palette::Good);
    }
}

void AddTile(SceneObject& row, DailyRewardsScreen& screen, int day) {
    // The day counts from 0 across all weeks. Since at() throws past the end, the table has to
    // hold whole weeks: AddWeeks asks for every day of a week it has begun.
    DailyRewardsValues::Days& reward = screen.rewardValues.rewardOfTheDay.at(day);
    // With seven days to a week, days 6 and 13 end theirs. The lower row then has three tiles
    // against four above, and the last one takes the width of two and the gap between them, so the
    // columns line up.
    const bool endsWeek = day % DaysInWeek == DaysInWeek - 1;
    const auto button = TapArea(row, fmt::format("daily.day{}", day)).Flex(endsWeek ? 2.06f : 1);
    button.Object().Add<Image>().shape = TileShape;
    auto& tile = button.Object().Add<DailyRewardDayContent>();
    button.OnTap(tile, &DailyRewardDayContent::ShowSelectedOnSide, day);
    // The screen's selected sprite is copied into the list at this point, so it has to be set
    // before the tiles are built.
    tile.contentSprites = {Sprite::Icon("check-circle"), Sprite::Icon("lock"), screen.selected, {}};

    Box(button, palette::Panel.WithAlpha(0.25f), TileShape)->gradient = palette::Panel;
    const auto faded = Box(button, palette::Raised, TileShape).Fill(Edges::All(-1));
    faded->gradient = palette::Panel;
    tile.dayData.fadedBg = faded;
    tile.currentDayGlow = Box(button, palette::Gold, {.chamfer = 15, .stroke = 3}).Fill(Edges::All(-2));
    tile.shine = Box(button, colors::White.WithAlpha(0.14f), {.radius = 1000, .blur = 70}).Size(170, 170);
    Label(button, fmt::format("DAY {}", day + 1), Type::Heading).At(anchor::TopLeft, 18, -10);

    const auto stage = Group(button).Fill({14, 46, 14, 66});
    const auto picture = RewardPicture(stage, reward);
    // The reward is a reference into the screen's table, so this writes the sprite back there and
    // later readers of the table can show the same picture.
    reward.rewardSprite = picture->sprite;
    tile.dayData.rewardRenderImage = picture;
    tile.dayData.statusImage = Icon(stage, "lock", 30).At(anchor::TopRight, 0, 34);
    tile.dayData.rewardText = Label(button, "", Type::Tag).At(anchor::Bottom, 0, 40).Tint(palette::Gold);

    const auto status = Row(button, 6).At(anchor::Bottom, 0, 12);
    tile.dayData.timeIcon = Icon(status, "clock", 20, palette::Muted);
    tile.dayData.statusText = Label(status, "", Type::Tag).Named(fmt::format("daily.status{}", day));
    // Tiles are created in order of day, so a tile's position in weekDays is its day number, the
    // same one its button passes on.
    screen.weekDays.push_back(tile);
}

void AddWeeks(SceneObject& page, DailyRewardsScreen& screen) {
    const auto column = Column(page, 14).Flex();
    const auto tabs = Row(column, 0).Height(MinControl);
    const auto pages = Group(column).Flex();
    // A week is started for as long as its first day lies in the table: 14 rewards at seven to a
    // week give weeks 0 and 1, and an empty table gives none.
    for (int week = 0; week * DaysInWeek < int(screen.rewardValues.rewardOfTheDay.size()); ++week) {
        // Tab and the dot fill this entry through the reference. It is used only within this turn
        // of the loop, as adding the next entry may move the earlier ones.
        DailyRewardsScreen::WeekHeadings& heading = screen.weeks.emplace_back();
        const auto tab =
            Tab(tabs, fmt::format("daily.week{}", week), fmt::format("WEEK {}", week + 1), "calendar", heading);
        tab.Flex().OnTap(screen, &DailyRewardsScreen::WeekSelection, week);
        heading.dot = Box(tab, palette::Gold, {.slant = Slant}).At(anchor::Bottom, -6).Size(60, 4);

        const auto tiles = Column(pages);
        // The pages share one area and none is hidden here; weekData lets the screen pick the one
        // to show, in the same order as the tabs.
        screen.weekData.push_back(tiles);
        const auto upper = Row(tiles).Flex(), lower = Row(tiles).Flex();
        // The first four days go to the upper row and the rest to the lower. Day 2 of week 1
        // becomes day 9 at seven days to a week.
        for (int day = 0; day < DaysInWeek; ++day) AddTile(day < 4 ? upper : lower, screen, week * DaysInWeek + day);
    }
}

void AddSidePanel(SceneObject& page, DailyRewardsScreen& screen) {
    DailyRewardsScreen::Rewardsinfo& side = screen.rewardsContentInfo;
    auto& videos = screen.Object().Add<ClaimRewardWithVideo>();
    // The video component sits on the screen's object and is given the screen before any button
    // can call it.
    videos.dailyRewardsScreen = screen;

    const auto column = Column(Card(page).Width(320), 14).Padding(Edges::All(24));
    side.dayText = Label(column, "", Type::Title).Named("daily.day");
    // The picture is itself a button, whose taps go to ClickCounter.
    const auto stage = TapArea(column, "daily.picture").Flex().OnTap(screen, &DailyRewardsScreen::ClickCounter);
    Box(stage, palette::Gold.WithAlpha(0.14f), {.radius = 1000, .blur = 90}).Size(240, 240);
    side.rewardImage = kit::Picture(stage, {}, ImageFit::Contain).Size(260, 180);
    side.descriptionText = Label(column, "", Type::Heading).Tint(palette::Gold).Named("daily.reward");

    const auto status = Row(column, 8).Height(36);
    side.infoImage = Icon(status, "lock", 28, palette::Muted);
    side.timeIcon = Icon(status, "clock", 28, palette::Muted);
    side.infoText = Label(status, "", Type::Heading).Named("daily.status");
    side.locked = Sprite::Icon("lock");
    side.collected = Sprite::Icon("check-circle");

    // The two video buttons call the video component, while the plain claim below calls the screen
    // directly with false. All three are stored and none is hidden here, so which of them applies
    // to the chosen day is for the screen to settle.
    side.doubleRewardBtn =
        VideoButton(column, "daily.double", "CLAIM X2").Wide().OnTap(videos, &ClaimRewardWithVideo::ClaimDoubleAmount);
    side.buttonClaim = kit::Button(column, "daily.claim", "CLAIM", Style::Gold)
                           .Wide()
                           .OnTap(screen, &DailyRewardsScreen::CollectReward, false);
    side.nextDayRewardBtn = VideoButton(column, "daily.next", "NEXT REWARD")
                                .Wide()
                                .OnTap(videos, &ClaimRewardWithVideo::ClaimRewardWithVideoAd);
}

void AddCongratulations(MainMenuUIHandler& menu, DailyRewardsScreen& screen) {
    const auto canvas = kit::Canvas(menu.Object(), "Congratulations", order::PopUp);
    const DialogParts dialog = Dialog(canvas, "reward", "CONGRATULATIONS", 560);
    // Only the dialog's root is hidden, not the canvas, and the screen keeps the root to bring it
    // up.
    screen.congratulationsPopup.congratzzPopup = dialog.root.Hidden();
    screen.congratulationsPopup.rewardIcon = kit::Picture(dialog.body, {}, ImageFit::Contain).Size(320, 180);
    screen.congratulationsPopup.rewardDescriptionText = Paragraph(dialog.body, "", Type::Heading).Named("reward.text");
    // The close button, the Escape key and COLLECT end in the same method, so the pop-up closes
    // the same way whichever is used.
    dialog.close.OnTap(screen, &DailyRewardsScreen::CloseCongratulationsPopup)->keys = {Key::Escape};
    kit::Button(dialog.buttons, "reward.ok", "COLLECT", Style::Gold)
        .OnTap(screen, &DailyRewardsScreen::CloseCongratulationsPopup);
}

void AddLeaderboards(MainMenuUIHandler& menu, DailyRewardsScreen& screen) {
    const auto canvas = kit::Canvas(menu.Object(), "Leaderboards", order::PopUp);
    // Here the canvas itself is switched off and stored, unlike the pop-up above, so showing the
    // boards means enabling the canvas.
    canvas->SetEnabled(false);
    screen.leaderboardCanvas = canvas;
    const DialogParts dialog = Dialog(canvas, "boards", "LEADERBOARDS");
    // Closing needs no method of the screen: the button passes false straight to the canvas's
    // SetEnabled.
    dialog.close.OnTap(*canvas, &kd::Canvas::SetEnabled, false)->keys = {Key::Escape};
    AddLeaderboardButtons(dialog.buttons, "boards", menu);
}

}  // namespace

void AddDailyRewardsScreen(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<DailyRewardsScreen>(menu, menu.DailyRewardPanel, GameState::DAILY_REWARD);
    menu.panelsType.dailyRewarScreen = screen;
    // This precedes AddWeeks, whose tiles copy the sprite. The pop-ups come last and hang from the
    // menu's object rather than from the screen's.
    screen.selected = AccentGround();
    const auto page = MenuPage(menu, screen, "daily", "DAILY REWARD");
    AddWeeks(page, screen);
    AddSidePanel(page, screen);
    AddCongratulations(menu, screen);
    AddLeaderboards(menu, screen);
}

}  // namespace kd
