/*
 * Builds the knockout screen for both the menu and the race. Group a runs from the left edge
 * inwards, group b from the right, and the title place stands between them, with the circuit and
 * the play button in the footer. The builders create empty labels and store them in
 * SeasonPassScreen, which both entry points set up first and then pass to the shared AddContent.
 */
#include "content/models/ModelPictures.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuParts.h"
#include "progression/SeasonPassScreen.h"
#include "race/LevelSetup.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/LevelCompletePanel.h"

namespace kd {
namespace {

using namespace kit;

constexpr std::array RoundNames{"QUARTER-FINAL", "SEMI-FINAL", "FINAL"};
constexpr float HeadingHeight = 36;
/// The room between two rounds, for the lines that join them.
constexpr float JoinWidth = 24;
constexpr float FooterHeight = 104;

/// A line between two points of the parent, given as shares of it.
void AddStroke(SceneObject& parent, Vec2 from, Vec2 to) {
    RectTransform& rect = Box(parent, palette::Line).Rect();
    rect.anchorMin = glm::min(from, to);
    rect.anchorMax = glm::max(from, to);
    rect.sizeDelta = Vec2(2.5f);
}

/// Leads each pair of `places` on to the place of its winner. `start` is the side, 0 or 1, on which they stand.
void AddJoins(SceneObject& row, int places, float start) {
    // The top inset matches the heading of the round's column, so shares of this area line up with
    // the places beside it.
    const auto joins = kit::Group(kit::Group(row).Width(JoinWidth).Tall()).Fill({0, HeadingHeight, 0, 0});
    // The middle of a place as a share of the height: with 4 places, places 0 and 1 lie at 0.125
    // and 0.375. A half step gives the point between them, height(0.5) = 0.25, which is also the
    // middle of place 0 in a round of 2.
    const auto height = [places](float place) { return (place + 0.5f) / float(places); };
    // The final has no pair to merge, so one straight line leads to the title place.
    if (places == 1) return AddStroke(joins, {0, 0.5f}, {1, 0.5f});

    for (float first = 0; first < float(places); first += 2) {
        // Both places run level to the middle of the gap, an upright line ties them, and a last
        // stroke leaves on the side opposite to start.
        for (const float y : {height(first), height(first + 1)}) AddStroke(joins, {start, y}, {0.5f, y});
        AddStroke(joins, {0.5f, height(first)}, {0.5f, height(first + 1)});
        AddStroke(joins, {0.5f, height(first + 0.5f)}, {1 - start, height(first + 0.5f)});
    }
}

void AddRound(SceneObject& row, SeasonPassScreen& screen, char group, int round) {
    SeasonPassScreen::GroupText& texts = group == 'a' ? screen.GroupAText : screen.GroupBText;
    // The array is temporary, but its pointers lead into the screen's own texts, so the reference
    // stays valid after this line.
    auto& places = *std::array{&texts.quarterFinalsA, &texts.semiFinalsA, &texts.finalsA}[round];
    // Rounds 0, 1 and 2 have 4, 2 and 1 places.
    const int count = 4 >> round;

    // The joins belong on the side facing the title. Group b is read from right to left, so its
    // joins are added before the column, and those of group a after it.
    if (group == 'b') AddJoins(row, count, 1);
    const auto column = Column(row, 0).Flex();
    Label(column, RoundNames[round], Type::Tag).Height(HeadingHeight).Tint(palette::Muted);
    for (int i = 0; i < count; ++i) {
        const auto ground = kit::Picture(kit::Group(column).Flex(), screen.teamState.open, ImageFit::Stretch);
        ground.Height(54).Wide()->shape = {.chamfer = 10};
        Box(ground, palette::Line, {.chamfer = 10, .stroke = 1.5f});
        const auto name = Label(ground, "", Type::Tag).Fill(Edges::Sides(10));
        // Ids read group, round, place, as in seasonpass.a01 for the second quarter-final place of
        // group a. Rich text is off so that a name holding tags is shown as written.
        name.Named(fmt::format("seasonpass.{}{}{}", group, round, i))->richText = false;
        name->fontSize = 23;
        places.push_back({name, ground});
    }
    if (group == 'a') AddJoins(row, count, 0);
}

void AddTitlePlace(SceneObject& row, SeasonPassScreen& screen) {
    const auto place = kit::Group(kit::Group(row).Flex(1.15f)).Fill({0, HeadingHeight, 0, 0});
    screen.finalChampionImage =
        Box(place, palette::Gold.WithAlpha(0.35f), {.radius = 1000, .blur = 90}).Size(210, 210).Hidden();
    screen.finalChampionImage->Get<RectTransform>().anchoredPosition.y = 110;
    // A cup below Rookie is raised to Rookie, so there is a trophy to show before any cup is under
    // way.
    const CategoryClass cup = std::max(screen.gameData.currentCup, CategoryClass::Rookie);
    kit::Picture(place, TrophyPicture(cup), ImageFit::Contain).At(anchor::Center, 0, 124).Size(180, 180);

    const auto plate = Box(place, palette::Ink, {.chamfer = 10}).Height(64).Wide();
    Box(plate, palette::Gold, {.chamfer = 10, .stroke = 2.5f});
    screen.finalChampionText = Label(plate, "", Type::Heading).Fill(Edges::Sides(10)).Named("seasonpass.champion");
    screen.finalChampionText->richText = false;
    Label(place, "CHAMPION", Type::Heading).At(anchor::Center, 0, -56).Tint(palette::Gold);
}

void AddFooter(SceneObject& page, SeasonPassScreen& screen) {
    const auto footer = Row(page).Height(FooterHeight);
    const auto circuit = Row(Card(footer).Flex(), 18).Padding({8, 8, 24, 8});
    const auto picture = kit::Picture(circuit).Width(156).Tall();
    picture->shape = {.chamfer = 13};
    screen.trackImage = picture;

    const auto words = Column(circuit, 4).Flex().Align(anchor::Left);
    const auto heading = Row(words).Align(anchor::Left);
    screen.RaceNumberText = Badge(heading, "").Named("seasonpass.race");
    screen.cityName = Label(heading, "", Type::Heading);
    screen.countryName = Label(heading, "", Type::Tag).Tint(palette::Muted);
    screen.circuitName = Label(words, "", Type::Caption).Align(anchor::Left);

    // The caption is chosen once, here, so isGameplay must be set before the content is built.
    PlayButton(footer, "seasonpass.play", screen.isGameplay ? "CONTINUE" : "RACE")
        .Size(320, 84)
        .OnTap(screen, &SeasonPassScreen::PlaySeasonpass);
}

void AddContent(SceneObject& body, SeasonPassScreen& screen) {
    // Both assignments come before the tree, since AddRound takes its grounds from teamState.open.
    screen.levelObjectives = DuelObjectives();
    screen.teamState = {Ground(palette::Ink), Ground(palette::Raised), Ground(palette::Accent)};

    const auto page = Column(body);
    const auto tree = Row(page, 0).Flex();
    for (const int round : {0, 1, 2}) AddRound(tree, screen, 'a', round);
    AddTitlePlace(tree, screen);
    // The rounds are added in reverse, which puts the final of group b next to the title place and
    // its quarter-finals at the right edge.
    for (const int round : {2, 1, 0}) AddRound(tree, screen, 'b', round);
    AddFooter(page, screen);
}

}  // namespace

void AddBracket(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<SeasonPassScreen>(menu, menu.seasonPassEvent, GameState::SEASONPASS);
    Backdrop(screen.Object());
    AddContent(MenuFrame(menu, screen, "seasonpass", "SEASON PASS"), screen);
}

void AddBracket(GameplayUIManager& ui) {
    // In other modes nothing is built and SeasonpassPanel is not assigned here.
    if (ui.gamePlayData.gameMode != GameModes::SEASONPASS) return;
    auto& screen = AddScreen<SeasonPassScreen>(ui.Object(), "SeasonpassPanel", GameState::SEASONPASS, order::PopUp);
    screen.isGameplay = true;
    ui.SeasonpassPanel = screen.Object().Get<kd::Canvas>();
    ui.panelsType.completeScreen->resultsRecorded.Subscribe(screen, &SeasonPassScreen::ShowSeasonPassPanel);

    Backdrop(screen.Object());
    const FrameParts frame = Frame(screen.Object(), "seasonpass", "SEASON PASS");
    // Its play button draws the next rival and raises the cup, so it is the only way on.
    frame.back.Hidden();
    AddContent(frame.body, screen);
}

}  // namespace kd
