/*
 * Builds the two level lists of the menu, the career with its cups and the championship with its
 * rounds. Both start with AddPage, which fills the sprites, draws the card of the chosen level and
 * returns a strip; the level buttons then go into that strip. AddPage has to come first, because
 * AddLevelButton takes its ground from the sprites. The position of a button in levelsButtons is
 * also the index that its tap passes on, so the order of creation matters.
 */
#include "content/circuits/CircuitPictures.h"
#include "content/models/ModelPictures.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuParts.h"
#include "progression/ChampionLevelSelection.h"
#include "progression/GameUnlockReward.h"
#include "progression/LevelSelectionScreen.h"
#include "progression/ModeSelectionScreen.h"

namespace kd {
namespace {

using namespace kit;

constexpr float StripHeight = 156;
constexpr Shape Tile{.chamfer = 10};

// Gives the list the pictures it switches between at run time. Summer and desert share one icon.
void FillSprites(SpritesRequired& sprites) {
    sprites.weatherSprites = {{Weather::SUMMER, Sprite::Icon("weather-sunny")},
                              {Weather::WINTER, Sprite::Icon("weather-snowy")},
                              {Weather::SPRING, Sprite::Icon("flower")},
                              {Weather::AUTUMN, Sprite::Icon("leaf")},
                              {Weather::DESERT, Sprite::Icon("weather-sunny")}};
    sprites.dayTimeSprites = {{LightType::DAY, Sprite::Icon("white-balance-sunny")},
                              {LightType::DAWN, Sprite::Icon("weather-sunset-up")},
                              {LightType::DUSK, Sprite::Icon("weather-sunset-down")}};
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        // One outline is added per track in the order of the enum, so a track's place there is
        // also its place in this vector.
        sprites.outlineSprites.push_back(circuits::CircuitOutline(track));
    }
    sprites.completeLevelSprite = Ground(palette::Line);
    sprites.currentLevelSprite = Ground(palette::Accent);
}

// The photo, the outline and the texts start empty. Their references go into the list, which can
// then show another level without building the card again.
void AddCircuitCard(SceneObject& row, LevelList& list) {
    LevelStatsTexts& texts = list.levelStatsTexts;
    const auto card = Card(row).Flex();
    list.levelStatsImages.trackImage = Photo(card, {});

    const auto map = Box(card, palette::Glass, Tile).At(anchor::TopRight, -14, -14).Size(150, 150);
    list.levelStatsImages.outlineImage = kit::Picture(map, {}, ImageFit::Contain).Fill(Edges::All(8));

    const auto caption = Column(card, 4).At(anchor::Bottom, 0, 16).Wide(24).Align(anchor::BottomLeft);
    texts.cityNameTxt = Badge(caption, "").Named("levels.city");
    texts.trackNameTxt = Label(caption, "", Type::Title).Align(anchor::Left).Named("levels.track");
    texts.descriptionTxt = Label(caption, "", Type::Caption).Align(anchor::Left).Tint(palette::Paper);
}

void AddFacts(SceneObject& card, LevelList& list) {
    LevelStatsTexts& texts = list.levelStatsTexts;
    const auto facts = Column(card, 8).Flex().Padding({0, 4, 0, 4});
    // Stores the text through the reference and returns the icon. The callers for laps and
    // opponents drop the icon, as it stays the same for all levels, while those for time of day
    // and weather keep it so that it can change with the level.
    const auto fact = [](SceneObject& line, std::string_view icon, Ref<Text>& text) {
        const auto tile = Row(Box(line, palette::Ink.WithAlpha(0.5f), Tile).Flex(), 10);
        const auto picture = Icon(tile, icon, 32, palette::Sky);
        text = Label(tile, "", Type::Heading);
        return picture;
    };
    const auto upper = Row(facts, 8).Flex(), lower = Row(facts, 8).Flex();
    fact(upper, "sync", texts.NumberOfLapsTxt);
    fact(upper, "account-multiple", texts.NumberOfOpponentsTxt);
    list.levelStatsImages.dayTimeImage = fact(lower, "weather-sunny", texts.dayTimeTxt);
    list.levelStatsImages.weatherImage = fact(lower, "weather-sunny", texts.weatherTypeTxt);
}

/// Gives the play button.
Widget<kd::Button> AddRaceCard(SceneObject& row, LevelList& list, bool paysEachRace) {
    LevelStatsTexts& texts = list.levelStatsTexts;
    const auto card = Column(Card(row).Width(430).Tall(), 8).Padding({22, 14, 22, 20});
    texts.trackTitleTxt = Label(card, "", Type::Title).Align(anchor::Left).Named("levels.kind");
    const auto goal = Row(card, 8).Align(anchor::Left);
    Icon(goal, "target", 26, palette::Gold);
    texts.ObjectiveTxt = Label(goal, "").Named("levels.objective").Tint(palette::Gold);

    AddFacts(card, list);

    const auto prize = Row(card).Height(46).Padding({0, 0, 0, 14});
    Label(prize, "REWARD", Type::Tag).Flex().Align(anchor::Left).Tint(palette::Muted);
    const auto coins = Amount(prize, Currency::Coins).Named("levels.reward");
    // The reference is set even when the amount is hidden below, so code that writes the reward
    // has a text to write to in both lists.
    texts.LevelRewards = coins;
    // A championship race pays no coins of its own, so a fixed text takes the place of the amount.
    if (!paysEachRace) {
        coins.Hidden();
        Label(prize, "POINTS FOR YOUR PLACE", Type::Tag);
    }
    const auto play = PlayButton(card, "levels.play", "RACE").Height(76).Wide();
    list.fuelIcon = FuelPrice(play);
    return play;
}

/// The card of the chosen level, above a strip for the buttons, which it gives.
template <class List>
Widget<RectTransform> AddPage(MainMenuUIHandler& menu, List& list, std::string title, bool paysEachRace) {
    // Has to run before any level button is made, since AddLevelButton reads completeLevelSprite.
    FillSprites(list.requiredSprites);
    Backdrop(list.Object());
    const auto page = Column(MenuFrame(menu, list, "levels", std::move(title)));
    const auto cards = Row(page, 16).Flex();
    AddCircuitCard(cards, list);
    // The handler is named through List, so the type passed in must offer LoadSelectedLevel as
    // well as the fields of LevelList.
    AddRaceCard(cards, list, paysEachRace).OnTap(list, &List::LoadSelectedLevel);
    // One outline serves the whole list. It is a child of the screen and not of a button, and
    // stays hidden until a level is marked with it.
    list.selectedLevel = Box(list.Object(), palette::Paper, {.chamfer = Tile.chamfer, .stroke = 2.5f}).Hidden();
    return kit::Group(page, "strip").Height(StripHeight);
}

// Names the button by the number of buttons made so far, so the first is levels.level0. The button
// joins the vector at the end, which means the count read on entry is its own index.
Widget<kd::Button> AddLevelButton(SceneObject& row, LevelList& list, std::string label) {
    const auto button = TapArea(row, fmt::format("levels.level{}", list.levelsButtons.size())).Size(60, 70);
    const auto ground = kit::Picture(button, list.requiredSprites.completeLevelSprite, ImageFit::Stretch);
    ground->shape = Tile;
    // The inset of 24 lifts the text off the lower edge, where the marks sit.
    Label(button, std::move(label), Type::Heading).Fill({0, 2, 0, 24});
    // Check and lock share one spot and both start hidden, so they are meant to be shown one at a
    // time.
    const auto mark = [&](std::string_view icon, Color color) {
        return Icon(button, icon, 22, color).At(anchor::Bottom, 0, 6).Hidden();
    };
    // The order of the values must match the fields of the element: button, ground, check, lock.
    list.levelsButtons.push_back({button, ground, mark("check", palette::Good), mark("lock", palette::Paper)});
    return button;
}

/// A trophy, a name, and the row for the buttons, which it gives.
Widget<LineLayout> AddSeries(SceneObject& card, CategoryClass trophy, std::string name, std::string note) {
    kit::Picture(card, TrophyPicture(trophy), ImageFit::Contain).At(anchor::Left, 4).Size(124, 124);
    // The left padding of 128 is the trophy's offset of 4 plus its width of 124, so the column
    // begins where the picture ends.
    const auto column = Column(card, 10).Padding({128, 8, 24, 10});
    const auto heading = Row(column).Height(32);
    Label(heading, std::move(name), Type::Heading).Flex().Align(anchor::Left);
    Label(heading, std::move(note), Type::Caption);
    return Row(column, 11).Align(anchor::Left);
}

void AddCup(SceneObject& strip, LevelSelectionScreen& screen, CategoryClass cup) {
    const auto card = Card(strip).Width(856).Tall();
    const auto row = AddSeries(card, cup, ToUpper(NameOf(cup)) + " CUP", fmt::format("{} class bikes", cup));
    for (int i = 0; i < LevelsPerCup; ++i) {
        // Read before AddLevelButton adds to the vector; read afterwards it would be one too high.
        // The index runs on through the cups while the label starts again at 1. With ten levels to
        // a cup, the first button of the third cup says 1 and passes 20.
        const int level = int(screen.levelsButtons.size());
        const auto button = AddLevelButton(row, screen, std::to_string(i + 1));
        // Each button carries its own handler component, which needs the screen set before a tap
        // can reach it.
        auto& handler = button.Object().Add<CupLevelObjective>();
        handler.levelSelectionScript = screen;
        button.OnTap(handler, &CupLevelObjective::SelectLevel, level);
        // The rest of the loop body is just the gift mark, so a step meant for all levels has to
        // go above this line.
        if (!GameUnlockReward::BikeWonAt(level)) continue;
        const auto gift = Box(button, palette::Gold, {.radius = 12}).At(anchor::TopRight, 7, 7).Size(24, 24);
        Icon(gift, "motorbike", 19, palette::Ink);
    }
    // Made after the buttons, so it lies over them and dims the whole card. One cover is stored
    // per cup, in the order in which the cups are added.
    const auto lock = Box(card, palette::Ink.WithAlpha(0.5f), CardShape);
    // Centred on the trophy: 42 plus half of 48 is 66, and so is 4 plus half of 124.
    Icon(lock, "lock", 48).At(anchor::Left, 42);
    screen.cupsLockedState.push_back(lock);
}

/// Closes the list, and is as wide as the last cup's scroll position needs to bring that cup into view.
void AddFinishLine(SceneObject& strip) {
    const auto row = Row(Card(strip).Width(796).Tall(), 20).Padding(Edges::Sides(28)).Align(anchor::Left);
    Icon(row, "crown", 72, palette::Gold);
    const auto words = Column(row, 0).Align(anchor::Left);
    Label(words, "LEGEND", Type::Title).Align(anchor::Left);
    Label(words, "Win all five cups", Type::Caption).Align(anchor::Left);
}

void AddGatePopUp(LevelSelectionScreen& screen) {
    // A canvas of its own at the pop-up order puts the dialog above the list.
    const auto canvas = kit::Canvas(screen.Object(), "Gate", order::PopUp);
    const DialogParts dialog = Dialog(canvas, "gate", "NOT SO FAST");
    screen.classPopup.popupMissMatch = dialog.root.Hidden();
    Icon(dialog.body, "lock", 72, palette::Gold);
    screen.classPopup.descriptionText = Paragraph(dialog.body, "").Named("gate.text");
    // The close button just hides the dialog, while the button below goes through the screen's
    // ClosePopop. The lambda holds its own copy of the root, because the local dialog is gone by
    // the time of a tap.
    dialog.close.OnTap(screen, [root = dialog.root] { root.Hidden(); })->keys = {Key::Escape};
    kit::Button(dialog.buttons, "gate.continue", "LET'S GO").OnTap(screen, &LevelSelectionScreen::ClosePopop);
}

}  // namespace

void AddCareerLevels(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<LevelSelectionScreen>(menu, menu.LevelSelectionPanel, GameState::LEVEL_SELECTION);
    menu.panelsType.levelsScreen = screen;

    const auto strip = ScrollRow(AddPage(menu, screen, "CAREER", true), "levels.list").Fill({-6, 0, -6, -6});
    screen.levelsScroller = strip;
    for (const CategoryClass cup : ValuesOf<CategoryClass>()) {
        if (cup != CategoryClass::None) AddCup(strip, screen, cup);
    }
    // Added after the cups so that it stands last in the row.
    AddFinishLine(strip);
    AddGatePopUp(screen);
}

// Needs menu.panelsType.modesScreen to be set already, since the list is registered there. It
// shares the MODE_SELECTION state and sits one sort order higher, so it is drawn over screens at
// the normal order.
void AddChampionshipLevels(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<ChampionLevelSelection>(menu, menu.LevelSelectionChampionPanel,
                                                         GameState::MODE_SELECTION, order::Screen + 1);
    menu.panelsType.modesScreen->championLevelSelection = screen.Object();

    const auto card = Card(AddPage(menu, screen, "CHAMPIONSHIP", false)).Fill({0, 6, 0, 0});
    const auto row =
        AddSeries(card, CategoryClass::World, "ROUNDS", "The standings after the last round pay the prize");
    // Replaces the padding and the spacing that AddSeries chose for a cup's row of small buttons,
    // as these buttons carry city names and stretch.
    row.Padding({22, 0, 0, 0})->spacing = 32;
    // The rounds are read while the screen is built, so later changes to LevelsData add no
    // buttons. The index i is passed from zero and shown from one: the first round reads 1 and
    // passes 0.
    for (int i = 0; const ChampionLevelData& round : screen.championLevelData.LevelsData) {
        const std::string& city = screen.tracksDescriptions.TracksProfiles.at(round.TrackNumber()).TrackCity;
        AddLevelButton(row, screen, fmt::format("{}  {}", i + 1, ToUpper(city)))
            .Flex()
            .OnTap(screen, &ChampionLevelSelection::SelectLevel, i);
        ++i;
    }
}

}  // namespace kd
