/*
 * Builds the display shown while racing: position and rank rows at the left, lap, time, buttons
 * and map at the right, objective, knockout timer and turn guides in the middle. GameplayUIDisplay
 * receives the widgets and updates them, and it also gets two builder functions from which rank
 * rows and badges are made during play. Each corner block adds its rectangle to clearOfBadges, the
 * areas that riders' badges should avoid. WatchState callbacks tie the pause button and the
 * knockout timer to the game state.
 */
#include "bike/TouchControls.h"
#include "content/screens/race/RaceScreens.h"
#include "content/sounds/SoundObjects.h"
#include "content/templates/MiniMap.h"
#include "foundation/data/Data.h"
#include "race/KnockOutTimer.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/results/PlayerRankUI.h"

namespace kd::race_screens {
namespace {

using kit::Type;
namespace palette = kit::palette;

/// Darker than the theme's glass, because hoardings pass behind it.
constexpr Color Plate = palette::Ink.WithAlpha(0.8f);
constexpr float Edge = 20;
// Shared height of the readouts and corner buttons; the map's offset is computed from it too, so
// it moves down if the row grows.
constexpr float TopRow = kit::MinControl;
constexpr Shape Leaning{.slant = kit::Slant};
const Vec2 RankRowSize{214, 30};

// Fills an empty object as one row of the ranking, and is handed to the display as a prefab. Rich
// text is off for the name, so markup characters in it appear as typed and cannot alter the row.
void BuildRankRow(SceneObject& object) {
    object.Add<RectTransform>();
    auto& layout = object.Add<LineLayout>();
    layout.padding = Edges::Sides(12);
    layout.spacing = 8;
    auto& row = object.Add<PlayersRankGameplay>();
    row.rankBg = object.Add<Image>();
    row.rankBg->color = Plate;
    row.rankBg->shape = Leaning;
    row.Rank = kit::Label(object, "", Type::Tag).Width(24);
    row.flagImage = kit::Flag(object).Size(26, 20);
    row.PlayerName = kit::Label(object, "", Type::Tag).Flex().Align(anchor::Left);
    row.PlayerName->richText = false;
}

// Fills an empty object as a small square with a rank number; the display uses it as a prefab for
// the badges group.
void BuildRankBadge(SceneObject& object) {
    object.Add<RectTransform>().sizeDelta = Vec2(36);
    kit::Box(object, Plate, Leaning);
    object.Add<PlayerRankPositionUI>().Rank = kit::Label(object, "", Type::Tag);
}

void AddStandings(SceneObject& hud, GameplayUIDisplay& display) {
    const auto corner = kit::Column(hud, 6).At(anchor::TopLeft, Edge, -Edge).Align(anchor::TopLeft);
    const auto plate = kit::Box(corner, Plate, Leaning).Size(176, 76);
    // A slanted box loses 76 * Slant of its width to the lean over the plate's height of 76, so
    // this width leaves a stripe 8 wide.
    kit::Box(plate, palette::Accent, Leaning).At(anchor::Left).Width(8 + 76 * kit::Slant);
    const auto position = kit::Row(plate, 0).Padding({14, 0, 0, 0});
    display.rankCountText = kit::Label(position, "-", Type::Hero).Named("race.position");
    display.totalPlayers = kit::Label(position, "", Type::Heading).Tint(palette::Muted).Named("race.riders");

    display.rankParentUI = kit::Grid(corner, RankRowSize, 1, 3).Align(anchor::TopLeft);
    // A function is stored here, not an object, so no row exists until one is built from it.
    display.playerGameplayRankPrefab = BuildRankRow;
    display.RanksPositioningParent = kit::Group(hud, "badges");
    display.playerRankPrefab = BuildRankBadge;
    display.clearOfBadges.emplace_back(corner.Rect());
}

// Makes a plate with a small caption above a value and returns the value's label alone, since the
// caption does not change afterwards.
kit::Widget<Text> AddReadout(SceneObject& row, std::string name, std::string value) {
    const auto plate = kit::Box(row, Plate, Leaning).Size(116, TopRow);
    kit::Label(plate, std::move(name), Type::Tag).At(anchor::Top, 3, -2).Tint(palette::Muted)->fontSize = 17;
    return kit::Label(plate, std::move(value), Type::Heading).At(anchor::Bottom, -1, 3);
}

// Returns the touch control and not the plate, so callers can chain OnTap and set keys on it
// directly.
kit::Widget<MultiTouchControlButton> AddCornerButton(SceneObject& row, std::string id, std::string_view icon) {
    const auto plate = kit::Box(row, Plate, Leaning).Size(72, TopRow).Named(std::move(id));
    kit::Box(plate, palette::Paper.WithAlpha(0.5f), {.slant = kit::Slant, .stroke = 1.5f});
    kit::Icon(plate, icon);
    return kit::Widget<MultiTouchControlButton>(plate.Object().Add<MultiTouchControlButton>());
}

void AddTopRight(SceneObject& hud, GameplayUIDisplay& display, Scene& scene) {
    const auto row = kit::Row(hud, -4).At(anchor::TopRight, -Edge, -Edge);
    display.lapCountText = AddReadout(row, "LAP", "-").Named("race.laps");
    display.timeText = AddReadout(row, "TIME", "00:00").Named("race.time");
    display.clearOfBadges.emplace_back(row.Rect());
    AddCornerButton(row, "race.camera", "video").OnTap(display, &GameplayUIDisplay::ChangeCameraView);
    const auto pause = AddCornerButton(row, "race.pause", "pause");
    // Needs display.gameplayUIManager, which BuildHud sets before calling this function.
    pause.OnTap(*display.gameplayUIManager, &GameplayUIManager::PauseGame)->keys = {Key::Escape, Key::P};
    // The tutorial shows this canvas during the countdown too, and resuming would cut that short.
    WatchState(hud, [pause](GameState state) { pause->interactable = state == GameState::GAMEPLAY; });

    // Leaves before the map is built when radars are switched off, so anything that must show
    // regardless has to go above this line.
    if (!Data::gameSaveData.radars) return;
    constexpr Shape Disc{.radius = 1000};
    const auto map = kit::Box(hud, palette::Glass, Disc);
    // Puts the map one gap below the top row: the screen edge of 20, then the row's height, then
    // the gap.
    map.At(anchor::TopRight, -Edge, -(Edge + TopRow + kit::Gap)).Size(168, 168);
    display.clearOfBadges.emplace_back(map.Rect());
    kit::Picture(map, BuildMiniMap(scene), ImageFit::Stretch).Named("race.map")->shape = Disc;
    kit::Box(map, palette::Paper.WithAlpha(0.5f), {.radius = 1000, .stroke = 2});
}

void AddKnockOutTimer(SceneObject& column, GameplayUIDisplay& display) {
    const auto plate = kit::Box(column, Plate, Leaning).Size(220, 52).Hidden();
    display.knockOutTimerBg = plate;
    const auto row = kit::Row(plate);
    kit::Label(row, "KNOCKOUT IN", Type::Tag).Tint(palette::Gold);
    // Not on the plate, which a pop-up hides: the timer would stop listening to the clock for good.
    SceneObject& timer = display.Object().AddChild("KnockOutTimer");
    timer.Add<EventEmitter>(sounds::KnockoutTick);
    // The text sits on the plate but the timer component does not, so hiding the plate leaves the
    // component running.
    timer.Add<KnockOutTimer>().timerText = kit::Label(row, "", Type::Title).Width(52).Named("race.knockout");
    // Inactive until the first state change, when the callback below turns it on only if
    // MaxRaceTime is above zero. In races without a limit it stays off.
    timer.SetActive(false);
    WatchState(display.Object(),
               [&timer, &display](GameState) { timer.SetActive(display.gamePlayData.MaxRaceTime > 0); });
}

void AddTopCenter(SceneObject& hud, GameplayUIDisplay& display) {
    const auto column = kit::Column(hud, 8).At(anchor::Top, 0, -Edge).Width(420);
    display.clearOfBadges.emplace_back(column.Rect());
    const auto objective = kit::Group(column).Height(30);
    AddBand(objective);
    display.currentObjectiveText = kit::Label(objective, "", Type::Tag).Fill(Edges::Sides(40)).Named("race.objective");
    AddKnockOutTimer(column, display);

    const auto guides = kit::Group(column).Height(54);
    // Two switches apply to the turn guide: the setting turns off this outer group, and the
    // display shows or hides the banner within. With the setting off, showing the banner has no
    // visible effect.
    guides.Object().SetActive(Data::gameSaveData.guides);
    const auto banner = kit::Row(guides, 6).Hidden();
    AddBand(banner);
    display.indication = banner;
    display.indicationImage = kit::Icon(banner, "chevron-double-right", 52, palette::Gold);
    display.indicationText = kit::Label(banner, "", Type::Heading).Named("race.turn");
}

}  // namespace

// Creates the display and fills it in. The manager has to be assigned before AddTopRight, which
// dereferences it for the pause button.
GameplayUIDisplay& BuildHud(GameplayUIManager& ui, Scene& scene) {
    auto& display = kit::AddScreen<GameplayUIDisplay>(ui.Object(), "Hud", GameState::GAMEPLAY, kit::order::Hud);
    SceneObject& hud = display.Object();
    display.gameplayUIManager = ui;
    ui.GameplayControlPanel = hud.Get<Canvas>();
    AddStandings(hud, display);
    AddTopRight(hud, display, scene);
    AddTopCenter(hud, display);
    return display;
}

}  // namespace kd::race_screens
