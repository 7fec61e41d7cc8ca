/*
 * Builds the parts that screens and dialogs share, and the short opening in which their widgets
 * slide and fade into place. AddEntrance only records on a widget how it comes in. An animator
 * made by AddOpening finds those records beneath its object and moves the widgets, so the
 * entrances from Frame play only when the canvas, or an object above it, has such an animator.
 * Dialog gives its own root one.
 */
#include "content/kit/Kit.h"
#include "foundation/Ui_Panel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Tween.h"

namespace kd::kit {
namespace {

constexpr const char* OpenClip = "Open";
constexpr float OpeningSeconds = 0.4f;
/// The share of the opening that one widget's move takes.
constexpr float MoveShare = 0.5f;

/// How a widget comes in when its screen opens.
class Entrance : public Component {
public:
    From side = From::Behind;
    float delay = 0;
    Ref<CanvasGroup> group;

    // Time counts in shares of the opening, as the delay does. With a delay of 0.15 the move runs
    // from 0.15 to 0.65. Halfway, at 0.4, the easing has reached 0.875, so a widget from the left
    // is still 6 units short of its place.
    void Show(float time) const {
        // By From. The way is short and never quite invisible, so that a quick tap still finds its button.
        static const std::array<Vec2, 5> Starts{{{-48, 0}, {48, 0}, {0, 24}, {0, -24}, {0, 0}}};
        const float progress = Eased(Ease::OutCubic, Clamp01((time - delay) / MoveShare));
        group->alpha = Lerp(0.01f, 1, progress);
        // Starts has to keep the order of From. The move ends at local position zero.
        Object().SetLocalPosition({Starts[int(side)] * (1 - progress), 0});
        if (side == From::Behind) Object().SetLocalScale(Vec3(Lerp(0.9f, 1, progress)));
    }
};

Animator& AddOpening(SceneObject& object) {
    static const AnimationSetPtr animations =
        ShareAnimations({.states = {{.name = OpenClip,
                                     .length = OpeningSeconds,
                                     .drive =
                                         [](SceneObject& screen, float time) {
                                             // Looked up whenever the state is driven, so an
                                             // Entrance added after the animator still takes part.
                                             // Dialog relies on this.
                                             for (const Entrance* entrance : screen.FindAllInChildren<Entrance>(true))
                                                 entrance->Show(time);
                                         }},
                                    {.name = "Rest"}},
                         .transitions = {{.from = OpenClip, .to = "Rest"}},
                         .speedParameter = "Speed"});
    auto& animator = object.Add<Animator>(animations);
    animator.unscaledTime = true;
    return animator;
}

/// The theme's mark before a title: two leaning strokes.
void AddTitleMark(SceneObject& row, float height) {
    const auto mark = Group(row, "mark").Size(24 + height * Slant, height);
    // Each width is the stroke's own, 12 and then 5, plus its lean. With the second stroke at 17,
    // a gap of 5 runs between them.
    Box(mark, palette::Accent, {.slant = Slant}).At(anchor::Left).Size(12 + height * Slant, height);
    Box(mark, palette::Gold, {.slant = Slant}).At(anchor::Left, 17).Size(5 + height * Slant, height);
}

}  // namespace

void AddEntrance(SceneObject& object, From side, float delay) {
    auto& entrance = object.Add<Entrance>();
    entrance.side = side;
    // A later start would leave the move unfinished: with 0.7, only 0.6 of its time would fit into
    // the opening.
    entrance.delay = Clamp(delay, 0, 1 - MoveShare);
    entrance.group = object.Add<CanvasGroup>();
}

Widget<kd::Canvas> Canvas(SceneObject& parent, std::string name, int sortOrder) {
    auto& canvas = AddRect(parent, std::move(name)).Object().Add<kd::Canvas>();
    canvas.sortOrder = sortOrder;
    return Widget<kd::Canvas>(canvas);
}

void AnimateOpening(UIOrvel::Ui_Panel& panel) {
    panel.Animated = panel.restricted = true;
    panel.controller = AddOpening(panel.Object());
    // Has to name a state of the set in AddOpening.
    panel.Clip = OpenClip;
}

FrameParts Frame(SceneObject& canvas, std::string_view screen, std::string title) {
    const auto shade = Box(canvas, palette::Ink.WithAlpha(0.9f)).At(anchor::Top).Height(HeaderHeight * 1.3f).Wide();
    shade->gradient = palette::Ink.WithAlpha(0);

    const auto header = Row(canvas, 14).At(anchor::TopLeft, Margin).Height(HeaderHeight).Enters(From::Left);
    const auto back = IconButton(header, fmt::format("{}.back", screen), "chevron-left");
    AddTitleMark(header, 32);
    const auto label = Label(header, std::move(title), Type::Title).Named(fmt::format("{}.title", screen));
    // On a 1280x720 canvas this leaves 1224x596 for the body.
    const auto body = Group(canvas, "body").Fill({Margin, HeaderHeight + Gap, Margin, Margin});
    return {body.Enters(From::Bottom, 0.15f), label, back};
}

DialogParts Dialog(SceneObject& canvas, std::string_view screen, std::string title, float width) {
    const auto root = Scrim(canvas);
    AddOpening(root);
    const auto window = Column(root, 20).At(anchor::Center).Width(width).Padding({32, 18, 32, 30}).Enters(From::Behind);
    // Floating keeps the card out of the column, which would otherwise stack it above the header
    // as one more item.
    Card(window).Floating();

    const auto header = Row(window).Height(MinControl);
    AddTitleMark(header, 28);
    const auto label = Label(header, std::move(title), Type::Title).Flex().Align(anchor::Left);
    label.Named(fmt::format("{}.title", screen))->fontSize = 36;
    const auto close = IconButton(header, fmt::format("{}.close", screen), "close");
    const auto body = Column(window, 16);
    return {root, label, body, Row(window, 16), close};
}

}  // namespace kd::kit
