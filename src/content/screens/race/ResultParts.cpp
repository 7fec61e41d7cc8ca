/*
 * Supplies the shared parts of the result screens: headline, summary card, video offer with its
 * multiplier dial, button row and leaderboard table. Each function adds widgets under the parent
 * it is given and stores those that change later in the ResultPanel, the needle or the
 * Leaderboard. Most return the container or icon they made, so that a screen can add to it or
 * switch it. Widget names are built from a screen id and a widget id, which keeps them apart
 * between screens.
 */
#include "content/screens/race/ResultParts.h"

#include "content/screens/race/RaceScreens.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/Leaderboard.h"
#include "race_ui/results/ResultPanel.h"
#include "services/WatchRewardedVideo.h"

namespace kd::results {

using namespace kit;

namespace {

constexpr float SummaryWidth = 470;
constexpr float ButtonRowHeight = 64;
constexpr int FullField = 12;
constexpr float RacerRowHeight = 33;

constexpr float DialRadius = 96;
constexpr float DialBand = 38;
constexpr Shape Disc{.radius = 1000};

std::string Id(std::string_view screen, std::string_view widget) {
    return fmt::format("{}.{}", screen, widget);
}

// The bounds differ: 2 itself is already Gold, while exactly 1.5 is still Sky and only more than
// that turns Good.
Color ZoneColor(float multiplier) {
    return multiplier >= 2 ? palette::Gold : (multiplier > 1.5f ? palette::Good : palette::Sky);
}

/// A part of the dial's band. The needle's angles count anticlockwise from the top.
Widget<Image> AddArc(SceneObject& hub, float from, float to, Color color) {
    const auto arc = Box(hub, color, {.radius = 1000, .stroke = DialBand}).Size(2 * DialRadius, 2 * DialRadius);
    arc->fillMethod = FillMethod::Radial;
    // The fill runs clockwise, against the needle's angles, so the arc starts at its negated far
    // end. From 10 to 40 gives a start of -40 and a sweep of 30, which ends at -10.
    arc->fillStart = -to;
    arc->fillSweep = to - from;
    return arc;
}

// Draws the zones around a hub of zero size, so that arcs, labels and needle can all be placed by
// their offset from the dial's centre.
void AddDial(SceneObject& parent, CompletePanelRotatingReward& needle) {
    constexpr float Reach = -CompletePanelRotatingReward::EndAngle;
    constexpr float BelowHub = 22;
    const auto dial = kit::Group(parent, "dial").Size(2 * DialRadius, DialRadius + BelowHub);
    const auto hub = kit::Group(dial, "hub").At(anchor::Bottom, 0, BelowHub).Size(0, 0);

    for (const auto& zone : CompletePanelRotatingReward::Zones) {
        // Cuts a zone that begins beyond the needle's travel back to EndAngle, so neither the arc
        // nor its label reaches past it.
        const float from = std::max(zone.from, -Reach);
        const Color color = ZoneColor(zone.multiplier);
        AddArc(hub, from, zone.to, Lerp(palette::Ink, color, 0.3f));
        // The bright copy lies hidden over the dim arc. One is pushed per zone, so an index into
        // shineImages matches the same index in Zones.
        needle.shineImages.push_back(AddArc(hub, from, zone.to, color.Scaled(0.85f)).Hidden());

        const float middle = (from + zone.to) / 2 * DegToRad;
        // Angle 0 points up and positive angles go left, hence the minus before the sine. The
        // radius is 96 - 19 = 77, the middle of the band: a zone centred on 90 degrees has its
        // label at (-77, 0).
        const Vec2 at = Vec2(-std::sin(middle), std::cos(middle)) * (DialRadius - DialBand / 2);
        Label(hub, fmt::format("{}x", zone.multiplier), Type::Tag).At(anchor::Center, at.x, at.y)->fontSize = 17;
    }
    // 96 - 38 + 4 = 62 long, so the tip reaches 4 units into the band, whose inner edge is at 58.
    const auto pointer = Box(hub, palette::Paper, Disc).At(anchor::Bottom).Size(6, DialRadius - DialBand + 4);
    pointer.Object().SetLocalEulerAngles({0, 0, Reach});
    needle.needleImage = pointer;
    // Added after the pointer so that the cap covers its foot.
    Box(Box(hub, palette::Paper, Disc).Size(22, 22), palette::Accent, Disc).Size(10, 10);
}

// Fills one table row. PlayerEliminationUI can stand in for PlayersLeaderboardUI, so both kinds
// share the code below and differ in the extra status cell.
void BuildRacerRow(SceneObject& root, bool withStatus) {
    Widget(root.Add<RectTransform>()).Height(RacerRowHeight).Wide();
    SceneObject& object = TableRow(root).Fill();
    auto& row = withStatus ? object.Add<PlayerEliminationUI>() : object.Add<PlayersLeaderboardUI>();
    const auto cell = [&object](std::string_view name) {
        return Label(object, "", Type::Tag).Named(Id("results", name));
    };

    row.Rank = cell("rank").Width(30);
    row.flagImage = Flag(object).Size(32, 24);
    row.PlayerName = cell("name").Flex().Align(anchor::Left);
    // Names are shown as plain text, so markup typed into a name appears as written and can't
    // restyle the row.
    row.PlayerName->richText = false;
    row.LapsCompleteTime = cell("time").Width(100).Align(anchor::Right);
    if (withStatus)
        object.Get<PlayerEliminationUI>().EliminationStatus = cell("status").Width(120).Align(anchor::Right);
}

}  // namespace

void AddHeadline(SceneObject& page, ResultPanel& panel, std::string_view screen, std::string title, Color color) {
    Box(page, palette::Ink.WithAlpha(0.85f)).At(anchor::Top).Height(230).Wide()->gradient = palette::Ink.WithAlpha(0);

    const auto headline = Row(page, 18).At(anchor::TopLeft, Margin + Gap, -18).Enters(From::Left);
    PlayerRank& place = headline.Object().Add<DisplayPlayerRanks>().playerRanks;
    // Searches just the row that AddPlace returns, so the three rank images take the color and the
    // title keeps its own.
    for (Image* figure : race_screens::AddPlace(headline, place, 54).Object().FindAllInChildren<Image>()) {
        figure->color = color;
    }
    const auto label = Label(headline, std::move(title), Type::Hero).Named(Id(screen, "title"));
    label->fontSize = 52;
    panel.TitleObject = label;

    panel.CoinsAmountText =
        Chip(page, Currency::Coins).At(anchor::TopRight, -Margin, -20).Width(180).Named(Id(screen, "balance"));
}

// Returns the column with the track details already at the top; lines and offers that a screen
// adds go below them.
Widget<LineLayout> AddSummary(SceneObject& page, ResultPanel& panel) {
    const auto summary = Column(page, 6).At(anchor::Right, -Margin, 14).Width(SummaryWidth).Padding({22, 20, 22, 18});
    Card(summary.Enters(From::Right, 0.1f)).Floating();

    const auto cup = Row(summary).Height(30).Align(anchor::Left);
    panel.rookieCupTextWinning = Badge(cup, "");
    panel.circuitNumberWinning = Label(cup, "", Type::Tag).Tint(palette::Muted);
    panel.trackDetailsTextWinning.country = Label(cup, "", Type::Caption).Flex().Align(anchor::Right);
    panel.trackDetailsTextWinning.trackName = Label(summary, "", Type::Heading).Height(44).Align(anchor::Left);
    return summary;
}

Widget<Image> AddLine(SceneObject& summary, std::string name) {
    const auto line = TableRow(summary).Height(42).Tint(palette::Ink.WithAlpha(0.55f));
    Label(line, std::move(name), Type::Tag).Flex().Align(anchor::Left).Tint(palette::Muted);
    return line;
}

// Starts from AddLine with a blank name, then turns its muted label into the objective text. The
// returned tick icon lets the caller show whether the objective was met.
Widget<Image> AddObjectiveLine(SceneObject& summary, ResultPanel& panel, std::string_view screen) {
    const auto line = AddLine(summary, "");
    Text& objective = line.Label();
    objective.color = palette::Paper;
    objective.Object().name = Id(screen, "objective");
    panel.objectiveDescription = objective;
    return Icon(line, "check-circle", 30);
}

// Returns the reward event for the caller to subscribe to. It belongs to the component on the
// button, so the reference must not be kept beyond the button's life.
Event<>& OfferVideo(const Widget<kd::Button>& button) {
    auto& video = button.Object().Add<WatchRewardedVideo>();
    video.SucessValue = 1;
    video.isResetCounter = true;
    button.OnTap(video, &WatchRewardedVideo::WatchVideo);
    return video.OnReward;
}

OfferParts AddOffer(SceneObject& summary, ResultPanel& panel, std::string_view screen) {
    auto& needle = panel.Object().Add<CompletePanelRotatingReward>();
    panel.completePanelRotatingReward = needle;

    const auto offer = Row(summary, 16).Padding({0, 10, 0, 0});
    AddDial(offer, needle);
    const auto side = Column(offer, 8).Flex().Align(anchor::Center);
    const auto video = VideoButton(side, Id(screen, "video"), "").Size(210, MinControl);
    // One label serves both fields, so a write through either changes the text on the video
    // button.
    needle.rewardText = needle.panelRewardText = video.Label();
    // Bound before OfferVideo binds WatchVideo to the same button, so one tap both stops the
    // needle and starts the video.
    video.OnTap(needle, &CompletePanelRotatingReward::StopNeedle);
    return {offer, side, OfferVideo(video)};
}

Widget<LineLayout> AddButtonRow(SceneObject& page) {
    return Row(page, 8).At(anchor::BottomRight, -Margin, Margin).Height(ButtonRowHeight).Enters(From::Bottom, 0.25f);
}

// Borrows the standard dialog for the full table. It starts hidden, and its button row is hidden
// too, which leaves the close control and the body.
TableDialogParts AddTableDialog(ResultPanel& panel) {
    const DialogParts dialog = Dialog(panel.Object(), "results", "", 616);
    panel.screenLeaderboard = dialog.root.Hidden();
    dialog.body->spacing = 8;
    dialog.buttons.Hidden();

    const auto heading = Row(dialog.body).Height(26).Padding(Edges::Sides(8));
    panel.circuitNumber = Label(heading, "", Type::Tag).Tint(palette::Muted);
    panel.trackDetailsText.trackName = Label(heading, "", Type::Tag).Flex().Align(anchor::Left);
    panel.totalRewardText = Label(heading, "", Type::Tag).Tint(palette::Gold);
    // A child of the reward text, placed 26 to its left, so the coin moves with the text and takes
    // no slot in the row.
    CurrencyIcon(panel.totalRewardText->Object(), Currency::Coins, 22).At(anchor::Left, -26);
    return {dialog, heading};
}

Widget<LineLayout> AddTable(SceneObject& parent, Leaderboard& table, bool withStatus) {
    const auto rows = Column(parent, 3);
    table.leaderboardParent = rows;
    // Twelve rows of 33 with gaps of 3 need 12 * 33 + 11 * 3 = 429 units, so a larger field or
    // taller rows need a taller parent.
    table.maxItemToShow = FullField;
    table.defaultColor = palette::Raised.WithAlpha(0.75f);
    table.playerColor = palette::Accent;
    // Stored and run later for each row, so `withStatus` is captured by value; a reference would
    // outlive this call.
    table.leaderboardUIPrefab = [withStatus](SceneObject& row) { BuildRacerRow(row, withStatus); };
    return rows;
}

}  // namespace kd::results
