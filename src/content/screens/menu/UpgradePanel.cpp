/*
 * Builds the menu screen where the player picks one of four bike stats, sees the part behind it
 * and buys an upgrade. The code here lays out widgets and hands them to the fields of
 * UpgradePanelScreen, StatsBtnHandler and the tutorial components; texts created empty wait to be
 * filled through those fields. A tap on a stat goes to its StatsBtnHandler and to FetchButtoninfo
 * with the stat's index, while the buy button calls UpgradeStats. The stat buttons and the
 * tutorial's pointers take their positions from the same StatLeft, so a change of layout moves
 * both.
 */
#include "content/models/ModelPictures.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/race/RaceInterface.h"
#include "progression/BikeUpgradeTutorial.h"
#include "progression/StatsBtnHandler.h"
#include "progression/TutorialArrowsAnim.h"
#include "race_ui/ManagerPanel.h"

namespace kd {
namespace {

using namespace kit;

constexpr float PanelWidth = 420;
constexpr float StatWidth = 186, StatHeight = 108;
/// How far the chosen stat's button stands above the others.
constexpr float StatLift = 14;

// Left edge of the stat button at a zero-based index, one width plus one gap per step: index 2
// lies at Margin + 2 * (186 + Gap).
float StatLeft(int index) {
    return Margin + float(index) * (StatWidth + Gap);
}

// One row of the table in AddStatButtons. The last three members are references into the screen,
// so filling them here fills the screen's own fields, and a StatLine must not outlive that screen.
struct StatLine {
    const char* id;
    const char* name;
    const char* icon;
    SparePart part;
    Ref<Text>& amount;
    UpgradePanelScreen::PartPictures& pictures;
    UpgradePanelScreen::LevelBars& bars;
};

void AddStatButton(UpgradePanelScreen& screen, SceneObject& parent, int index, const StatLine& line) {
    const auto button = TapArea(parent, fmt::format("upgrade.{}", line.id));
    button.At(anchor::BottomLeft, StatLeft(index), Margin).Size(StatWidth, StatHeight);
    auto& look = button.Object().Add<StatsBtnHandler>();
    // The enum value is one more than the index, so the first stat gets value 1. The order of the
    // table in AddStatButtons therefore has to match the order of the enum.
    look.BtnName = UpgradePanelBtn(index + 1);
    look.buttonRect = button;
    // Read after At has placed the button, since the lifted position is the resting one plus
    // StatLift. Taken earlier, it would not include the placement.
    look.targetPosition = button.Rect().anchoredPosition + Vec2(0, StatLift);
    look._btnColor = Box(button, colors::White, {.chamfer = 18});
    look.border = Box(button, colors::White, {.chamfer = 18, .stroke = 2});
    look._stattxt = Label(button, line.name, Type::Tag).At(anchor::Top, 0, -8);
    const auto figure = Row(button, 8).At(anchor::Center, 0, -2);
    look._statLogo = Icon(figure, line.icon, 36);
    // The handler and the screen share this one label, so whichever of them writes last decides
    // what is shown.
    look._statNumeric = line.amount = Label(figure, "", Type::Title).Named(fmt::format("upgrade.{}.value", line.id));
    look._stattxt->shadow = look._statNumeric->shadow = colors::Clear;
    // FetchButtoninfo gets the zero-based index, unlike BtnName above, which counts from one.
    button.OnTap(look, &StatsBtnHandler::onStatsbtnClick).OnTap(screen, &UpgradePanelScreen::FetchButtoninfo, index);

    const auto levels = Row(button, 2).At(anchor::Bottom, 0, 12).Size(StatWidth - 44, 12);
    // The number of bars also bounds the pictures, so the pictures container must have at least as
    // many slots. Level names count from one: i = 0 is named level1 but takes part picture 0.
    for (int i = 0; i < int(line.bars.size()); ++i) {
        const auto bar = Bar(levels, palette::Gold).Flex().Named(fmt::format("upgrade.{}.level{}", line.id, i + 1));
        bar.Object().Get<Image>().color = palette::Glass;
        line.bars[i] = bar->Object();
        line.pictures[i] = SparePartPicture(line.part, i);
    }
}

void AddStatButtons(UpgradePanelScreen& s) {
    // By StatsBtn.
    const std::array<StatLine, 4> lines{{
        {"speed", "TOP SPEED", "speedometer", SparePart::Engine, s._speedStatsAmount, s._enginesContainer,
         s._sFilledBar},
        {"acceleration", "ACCELERATION", "flash", SparePart::Gearbox, s._acclStatsAmount, s._gearboxContainer,
         s._aFilledBar},
        {"handling", "HANDLING", "steering", SparePart::Tyre, s._handlingStatsAmount, s._tyresContainers,
         s._hFilledBar},
        {"brake", "BRAKES", "disk", SparePart::Brake, s._brakeStatsAmount, s._brakesContainer, s._bFilledBar},
    }};
    const auto group = Group(s.Object(), "stats").Enters(From::Bottom, 0.2f);
    for (int i = 0; i < int(lines.size()); ++i) AddStatButton(s, group, i, lines[i]);
}

void AddPartSheet(UpgradePanelScreen& screen) {
    const auto panel = Column(screen.Object(), 16).At(anchor::BottomRight, -Margin, Margin).Width(PanelWidth);
    const auto sheet = Column(panel.Enters(From::Right, 0.1f), 8).Padding({22, 14, 22, 22});
    Card(sheet).Floating();
    const auto title = Row(sheet).Height(48);
    screen.partName = Label(title, "", Type::Title).Flex().Align(anchor::Left).Named("upgrade.part");
    screen.bikeName = Label(title, "", Type::Tag).Tint(palette::Gold).Named("upgrade.bike");
    Divider(sheet);

    const auto stage = Group(sheet, "stage").Height(272);
    Box(stage, palette::Sky.WithAlpha(0.22f), {.radius = 1000, .blur = 70}).Size(200, 200);
    screen._itemDisplayScreen = kit::Picture(stage, {}, ImageFit::Contain);

    const auto figures = Row(sheet).Height(56);
    screen._existingVal = Label(figures, "", Type::Title).Named("upgrade.now");
    const auto next = Row(figures);
    Icon(next, "chevron-double-right", 40, palette::Good);
    screen._upgradedValue = Label(next, "", Type::Title).Tint(palette::Good).Named("upgrade.next");
    // Holds the row with both the chevron and the new value, so the two can be shown or hidden as
    // one.
    screen.nextStep = next;

    const auto buy = PlusButton(sheet, "upgrade.buy").Height(64).Wide();
    screen._upgradebtn = buy.OnTap(screen, &UpgradePanelScreen::UpgradeStats);
    screen._upgradeAmountCoins = buy.Label();
    // A child of the panel column and not of the sheet, which places it below the card instead of
    // inside it.
    kit::Button(panel, "upgrade.continue", "CONTINUE", Style::Primary, "flag-checkered")
        .Width(PanelWidth)
        .OnTap(screen, &UpgradePanelScreen::ContinuefromGarage);
}

// Builds the tutorial's pointer and manager panel over the screen. The pointer's four possible
// places are empty groups above the stat buttons, stored in button order.
void AddTutorial(SceneObject& panel) {
    // PointerBottom is the top edge of a lifted stat button, Margin + 108 + 14, so the pointer
    // clears the chosen button too.
    constexpr float PointerSize = 84, PointerBottom = Margin + StatHeight + StatLift;
    const auto canvas = kit::Canvas(panel, "Tutorial", order::PopUp);
    auto& tutorial = canvas.Object().Add<BikeUpgradeTutorial>();
    tutorial.bgImage = Box(canvas, colors::Clear);
    const auto container = Group(canvas, "pointers").Hidden();
    tutorial.tutorialPointerContainer = container;
    const auto above = [&](int index) {
        return Group(container, "place").At(anchor::BottomLeft, StatLeft(index), PointerBottom).Size(StatWidth, 80);
    };
    // One place per stat, so this count has to follow the number of rows in AddStatButtons.
    for (int i = 0; i < 4; ++i) tutorial.tutorialArrowPositions.push_back(above(i));

    const auto pointer = above(0);
    tutorial.tutorialPointer = pointer;
    const auto disc = Box(pointer, palette::Accent, {.radius = 1000}).Size(72, 72).Named("upgrade.pointer");
    // Upside down, since an image fills from the bottom.
    disc.Object().SetLocalEulerAngles({0, 0, 180});
    // Draws a faint chevron with a bright one exactly on top and returns the bright one. Changing
    // its vertical fill makes the light run through the chevron while the faint shape stays
    // visible.
    const auto arrow = [&](float y) {
        Icon(disc, "chevron-up", PointerSize, palette::Paper.WithAlpha(0.45f)).At(anchor::Center, 0, y);
        const auto lit = Icon(disc, "chevron-up", PointerSize).At(anchor::Center, 0, y);
        lit->fillMethod = FillMethod::Vertical;
        return lit;
    };
    auto& arrows = pointer.Object().Add<TutorialArrowsAnim>();
    // The half turn of the disc also flips these offsets: y = -9 appears above the middle and 13
    // below it, with both chevrons pointing down at the button.
    arrows.arrow1 = arrow(-9);
    arrows.arrow2 = arrow(13);

    ManagerPanel& manager = BuildManagerPanel(panel, true);
    tutorial.managerPanel = manager;
    tutorial.managerPanelCanvas = manager.Object().Get<kd::Canvas>();
    // Raises the first child of the message box above the pointer, to Margin + 122 + 84 + Gap, so
    // that they do not overlap. It relies on the order of children inside the box.
    manager.messageBox->Child(0).Get<RectTransform>().anchoredPosition.y = PointerBottom + PointerSize + Gap;
}

}  // namespace

void AddUpgradePanel(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<UpgradePanelScreen>(menu, menu.UpgradesPanel, GameState::Upgrade);
    menu.panelsType.upgradePanelScreen = screen;
    MenuFrame(menu, screen, "upgrade", "UPGRADES");
    AddStatButtons(screen);
    AddPartSheet(screen);
    AddTutorial(screen.Object());
}

}  // namespace kd
