/*
 * Builds the "FINISH" banner for the PRE_COMPLETE state, a slanted strip with chequers at both
 * ends and a word that swells when triggered. The canvas starts disabled, and a panel component on
 * the canvas and another on the page are both tied to that state.
 */
#include "content/kit/Kit.h"
#include "content/screens/race/ResultScreens.h"
#include "platform/animation/Animator.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/PreCompletePanel.h"

namespace kd {

using namespace kit;

namespace {

constexpr float Height = 104;

void AddChequers(SceneObject& parent) {
    constexpr int Rows = 4, Columns = 5;
    constexpr float Side = Height / Rows;
    // Side is 104 / 4 = 26, so the flag is 130 wide plus the lean over its full height. The last
    // box of the top row ends exactly there: (4 + 3 * Slant) * 26 + 26 * (1 + Slant) = 130 + 104 *
    // Slant.
    const auto flag = Group(parent, "chequers").Size(Columns * Side + Height * Slant, Height);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            Box(flag, (row + column) % 2 == 0 ? palette::Paper : palette::Ink, {.slant = Slant})
                .At(anchor::BottomLeft, (float(column) + float(row) * Slant) * Side, float(row) * Side)
                .Size(Side * (1 + Slant), Side);
        }
    }
}

// Rest gives way to Swell when Play_Anim is triggered. The scale starts and ends at 1, so neither
// change of state makes the word jump.
AnimationSetPtr Swell() {
    const AnimationKeys scale{{{0, Vec3(1)}, {0.35f, Vec3(1.22f)}, {1, Vec3(1)}}};
    return ShareAnimations(
        {.states = {{.name = "Rest"}, {.name = "Swell", .length = 0.6f, .objects = {{.scale = scale}}}},
         .transitions = {
             {.from = "Rest", .to = "Swell", .when = AnimationTransition::When::Triggered, .parameter = "Play_Anim"},
             {.from = "Swell", .to = "Rest"}}});
}

}  // namespace

void BuildFinishBanner(GameplayUIManager& ui) {
    const auto canvas = kit::Canvas(ui.Object(), "PreCompletePanel");
    canvas->SetEnabled(false);
    ui.PreCompletePanel = canvas;
    canvas.Object().Add<PreLevelCompletePanel>().PanelUIState = GameState::PRE_COMPLETE;

    const auto page = Group(canvas, "banner");
    auto& banner = page.Object().Add<PreCompletePanel>();
    banner.PanelUIState = GameState::PRE_COMPLETE;

    // The negative spacing equals the lean of a full-height edge, so neighbouring slanted pieces
    // meet without wedge-shaped gaps. The order of the calls below sets the order from left to
    // right.
    const auto strip = Row(page, -Height * Slant).At(anchor::Top, 0, -2 * Margin);
    AddChequers(strip);
    const auto ground = Box(strip, palette::Accent, {.slant = Slant}).Size(440, Height);
    ground->gradient = palette::Accent.Scaled(0.75f);
    AddChequers(strip);
    const auto word = Label(ground, "FINISH", Type::Hero).Named("finish.title");
    banner.Pre_Complete_Animator = word.Object().Add<Animator>(Swell());
}

}  // namespace kd
