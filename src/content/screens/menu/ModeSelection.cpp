/*
 * Builds the page on which the player picks a race mode and starts it. AddModeSelection lays out
 * the frame, a row for cards and a footer, and AddModes fills both: AddMode turns a constant
 * ModeLook into a card and a hidden footer line, to which AddTerm adds entry costs and prizes. The
 * widgets are stored in ModeSelectionScreen, whose handlers answer the cards and PLAY. Quick race
 * has an entry of its own, while the other modes live in modesBtns, indexed by their number.
 */
#include "content/circuits/CircuitPictures.h"
#include "content/models/ModelPictures.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuParts.h"
#include "platform/animation/Animator.h"
#include "progression/ModeSelectionScreen.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

using namespace kit;
using ModeButtons = ModeSelectionScreen::ModeButtons;

// Sets the count to reach, the "/3" beside the counter and the number in the locked message, so
// the three stay in step.
constexpr int KnockoutVideos = 3;
constexpr float FooterHeight = 84;

struct ModeLook {
    const char *id, *name, *icon;
    /// Without one it is a plain tile.
    std::optional<TrackNames> picture;
    const char* rules;
};

// clang-format off
constexpr ModeLook
    Career{"career", "CAREER", "flag-checkered", TrackNames::Italy,
           "Fifty races in five cups. Win them in order to earn coins, passes and faster bikes."},
    QuickRace{"quickrace", "QUICK RACE", "flash", TrackNames::Japan,
              "Two laps against one rival. Win, and your stake comes back doubled."},
    Knockout{"knockout", "KNOCKOUT", "timer", TrackNames::India,
             "Twelve start. Every twenty seconds the last rider is out. Be the one who is left."},
    Elimination{"elimination", "ELIMINATION", "account-remove", TrackNames::Brazil,
                "Three races in a row. The slowest go home after each; the final pays the prize."},
    Championship{"championship", "CHAMPIONSHIP", "trophy", TrackNames::Dubai,
                 "Four rounds for points against the same seven riders. Opens with the Amateur Cup."},
    SeasonPass{"seasonpass", "SEASON PASS", "sitemap", TrackNames::SouthKorea,
               "Three duels to the title. The champion moves up to the next cup."},
    Practice{"practice", "PRACTICE", "road-variant", {}, "Coming soon."},
    Leaderboard{"leaderboard", "LEADERBOARD", "chart-bar", {}, "Coming soon."};
// clang-format on

/// Makes the chosen card's arrows beckon.
void AddBeckoning(SceneObject& card, SceneObject& arrows) {
    // One sine wave per unit of time: the offset is 0 at the start, 4 at 0.25, -4 at 0.75 and 0
    // again at 1, so whole units join without a jump. The arrows are captured by reference and
    // must live as long as the card's animator.
    const auto drive = [&arrows](SceneObject&, float time) {
        arrows.SetLocalPosition({4 * std::sin(2 * Pi * time), 0, 0});
    };
    auto& loop = card.Add<UIBase>();
    loop.PanelUIState = GameState::ANIMATION_LOOP;
    loop.Animated = true;
    loop.Clip = "Beckon";
    loop.controller = card.Add<Animator>(
        ShareAnimations({.states = {{.name = loop.Clip, .loops = true, .drive = drive}}, .speedParameter = "Speed"}));
}

/// A mode's card, and its line in the footer, to which a price can be added.
ModeButtons AddMode(SceneObject& parent, SceneObject& footer, const ModeLook& look, float share = 1) {
    const auto card = CardButton(parent, fmt::format("modes.{}", look.id)).Flex(share);
    ModeButtons mode{.modeBtn = card};
    if (look.picture) Photo(card, circuits::CircuitPicture(*look.picture));
    mode.staticObject = Box(card, palette::Ink.WithAlpha(0.25f), CardShape);

    const auto caption = Row(card, 8).Height(MinControl).Padding(Edges::Sides(16)).Align(anchor::Left);
    caption.At(look.picture ? anchor::Bottom : anchor::Center).Wide();
    Icon(caption, look.icon, 30, look.picture ? palette::Gold : palette::Muted);
    Label(caption, look.name, Type::Heading)
        .Flex()
        .Align(anchor::Left)
        .Tint(look.picture ? palette::Paper : palette::Muted);
    // The arrows, the lock, the highlight and the footer line all start hidden, so a new card
    // looks open and unchosen until the screen's state is applied to it.
    mode.animatingObject = Icon(caption, "chevron-double-right", 30, palette::Accent).Hidden();
    AddBeckoning(card, *mode.animatingObject);

    // The picture also decides the kind of card: with one it gets a lock that can be shown,
    // without one the word SOON. In the second case lockMark stays unset, which code that uses it
    // has to allow for.
    if (look.picture) {
        const auto lock = Box(card, palette::Glass, {.radius = 22}).At(anchor::TopLeft, 14, -14).Size(44, 44).Hidden();
        Icon(lock, "lock", 26);
        mode.lockMark = lock;
    } else {
        Label(caption, "SOON", Type::Tag).Tint(palette::Gold.WithAlpha(0.6f));
    }
    mode.selectedState = Highlight(card).Hidden();

    // It names the mode, so that the player reads what PLAY, beside it, will start.
    const auto details = Row(footer, 24).Padding(Edges::Sides(24)).Hidden();
    const auto about = Column(details, 2).Flex().Align(anchor::Left);
    Label(about, look.name, Type::Tag)
        .Align(anchor::Left)
        .Tint(palette::Gold)
        .Named(fmt::format("modes.{}.chosen", look.id));
    Paragraph(about, look.rules).Align(anchor::Left)->fontSize = 20;
    mode.details = details;
    return mode;
}

// Adds a small name above an amount at the end of the mode's footer line. The mode must come from
// AddMode, which sets the details used here. The amount is written once, so a caller that wants to
// change it later keeps the returned text.
Widget<Text> AddTerm(const ModeButtons& mode, std::string name, Currency currency, int amount) {
    const auto term = Column(*mode.details, 0).Align(anchor::Center);
    Label(term, std::move(name), Type::Tag).Tint(palette::Muted);
    return Amount(term, currency, FormatGrouped(amount));
}

// Lets the player open Knockout by watching videos. The tap goes to the WatchRewardedVideo on the
// button, and its events drive the start check, the counter and the unlock.
void AddKnockoutOffer(ModeSelectionScreen& screen, SceneObject& card) {
    const auto button = VideoButton(card, "modes.video", "UNLOCK").At(anchor::TopRight, -8, -8).Size(210, MinControl);
    // The label's parent is the row inside the button, so the count lands beside UNLOCK and reads
    // "0/3" at first.
    SceneObject& caption = *button.Label().Object().Parent();
    const auto count = Row(caption, 0);
    auto& video = button.Object().Add<WatchRewardedVideo>();
    video.SucessValue = KnockoutVideos;
    video.counterText = Label(count, "0", Type::Tag).Named("modes.videos");
    Label(count, fmt::format("/{}", KnockoutVideos), Type::Tag);
    screen.knockOutVideoButton = button.OnTap(video, &WatchRewardedVideo::WatchVideo);

    video.OnStartEvent.Subscribe(video, &WatchRewardedVideo::OnStartKnockoutUnlockCheck);
    video.UpdateVideoCounter.Subscribe(video, &WatchRewardedVideo::UpdateKnockoutMode_VideoCounter);
    // The game data is unlocked first, so that CheckForModeUnlock and the selection after it run
    // with the new mode already recorded. The screen and the video are held by reference and have
    // to outlive this handler.
    video.OnReward.Subscribe(screen, [&screen, &video] {
        screen.gameData.UnlockNewMode(GameModes::KNOCKOUT);
        video.UnlockKnockOutMode();
        screen.CheckForModeUnlock();
        screen.SelectNewMode(int(GameModes::KNOCKOUT));
    });
}

void AddModes(ModeSelectionScreen& screen, SceneObject& cards, SceneObject& footer) {
    // Sized once before the cards are added, because career and knockout below are references into
    // it and growing it could leave them dangling. Mode n is kept at place n - 1, so a mode added
    // here needs a number from 1 up to that of SEASONPASS.
    screen.modesBtns.resize(int(GameModes::SEASONPASS));
    const auto add = [&](SceneObject& parent, GameModes mode, const ModeLook& look) -> ModeButtons& {
        ModeButtons& entry = screen.modesBtns[int(mode) - 1] = AddMode(parent, footer, look);
        entry.modeIs = mode;
        Widget(*entry.modeBtn).OnTap(screen, &ModeSelectionScreen::SelectNewMode, int(mode));
        return entry;
    };
    const int passes = screen.championModeLevelData.tournamentPasses;

    const ModeButtons& career = add(cards, GameModes::CAMPAIGN, Career);
    SceneObject& hero = career.modeBtn->Object();
    kit::Picture(hero, BikePicture(20), ImageFit::Contain).At(anchor::Bottom, 0, 50).Height(210).Wide(6);
    AddTerm(career, "A RACE", Currency::Fuel, 1);

    // The career card has a share of 1 and this column 2.9, so career gets 1 / 3.9 of the free
    // width, about a quarter.
    const auto rest = Column(cards, 16).Flex(2.9f);
    const auto upper = Row(rest, 16).Flex(), lower = Row(rest, 16).Flex();
    // Quick race is numbered in Modes and not in GameModes, so it goes to SelectMode and stays out
    // of modesBtns. Handing its number to SelectNewMode would mix the two numberings.
    screen.quickRaceBtn = AddMode(upper, footer, QuickRace);
    Widget(*screen.quickRaceBtn.modeBtn).OnTap(screen, &ModeSelectionScreen::SelectMode, int(Modes::QUICKRACE));
    AddTerm(screen.quickRaceBtn, "ENTRY", Currency::Coins, screen.QuickRaceFee());
    AddTerm(screen.quickRaceBtn, "PRIZE", Currency::Coins, screen.quickRaceLevelData.LevelCompleteReward);

    ModeButtons& knockout = add(upper, GameModes::KNOCKOUT, Knockout);
    knockout.lockedText =
        fmt::format("Watch {} videos, or reach day 3 of the daily rewards, to open Knockout", KnockoutVideos);
    AddTerm(knockout, "PRIZE", Currency::Coins, screen.knockOutLevelData.LevelCompleteReward);
    AddKnockoutOffer(screen, knockout.modeBtn->Object());
    AddTerm(add(upper, GameModes::ELIMINATION, Elimination), "ENTRY", Currency::Passes, passes);

    screen.championPassesText =
        AddTerm(add(lower, GameModes::CHAMPIONSHIP, Championship), "ENTRY", Currency::Passes, passes);
    add(lower, GameModes::SEASONPASS, SeasonPass);
    const auto later = Column(lower, 16).Flex();
    add(later, GameModes::PRACTICE, Practice);
    add(later, GameModes::LEADERBOARD, Leaderboard);
}

}  // namespace

// The cards row and the footer must both exist before AddModes, which adds to them in one pass.
// All modes put their lines into the same footer card, so no more than one line should be shown at
// a time.
void AddModeSelection(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<ModeSelectionScreen>(menu, menu.ModeSelectionPanel, GameState::MODE_SELECTION);
    menu.panelsType.modesScreen = screen;
    SceneObject& canvas = screen.Object();

    Scrim(canvas, 0.45f);
    const auto page = Column(MenuFrame(menu, screen, "modes", "RACE MODES"), 16);
    const auto cards = Row(page, 16).Flex();
    const auto footer = Row(page).Height(FooterHeight);
    AddModes(screen, cards, Card(footer).Flex());
    PlayButton(footer, "modes.play", "PLAY")
        .Size(300, FooterHeight)
        .OnTap(screen, &ModeSelectionScreen::PlayChosenMode);

    screen.comingSoonText = Notice(canvas, "Coming soon");
    screen.notEnoughPasses = Notice(canvas, "");
    screen.notEnoughCoinsText = Notice(canvas, "Not enough coins");
    screen.licenseRaceText = Notice(canvas, "Win all ten races of your cup to open the Season Pass");
    screen.lockedModeText = Notice(canvas, "");
}

}  // namespace kd
