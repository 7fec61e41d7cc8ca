/*
 * Draws the game's name and the loading screen built around it. Sizes and offsets in the logo are
 * multiplied by the scale, so it keeps its proportions, while the loading bar has a fixed width. A
 * light sweeps the bar on its own, and callers fill the bar through the returned image.
 */
#include "content/screens/Logo.h"

#include "platform/ui/UiTween.h"

namespace kd {
namespace {

using namespace kit;

constexpr float BarWidth = 420;
constexpr float LightWidth = 90;

/// Shows that the game is alive while there is no progress to tell.
class RunningLight : public Component {
    void OnStart() override {
        // The light starts at the bar's left end and moves by 420 - 90 = 330, which brings its
        // right edge to the bar's end. Unscaled keeps it moving while game time is stopped.
        tween::AnchoredMoveX(*this, Object().Get<RectTransform>(), BarWidth - LightWidth, 0.7f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .Unscaled();
    }
};

}  // namespace

Widget<RectTransform> Logo(SceneObject& parent, float scale) {
    const auto logo = Group(parent, "logo").Size(760 * scale, 220 * scale);
    const auto name = Label(logo, "KNEE<color=#ff4326>DOWN</color>", Type::Hero).Fill({.bottom = 50 * scale});
    name->fontSize = 156 * scale;

    // A kerb under the name.
    const auto kerb = Row(logo, 0).At(anchor::BottomLeft, 22 * scale, 34 * scale);
    for (int stone = 0; stone < 7; ++stone) {
        // Even stones take the accent, so stones 0 and 6 match at the two ends.
        Box(kerb, stone % 2 == 0 ? palette::Accent : palette::Paper, {.slant = Slant}).Size(44 * scale, 20 * scale);
    }
    Label(logo, "CIRCUIT RACING", Type::Title).At(anchor::BottomRight, -40 * scale, 17 * scale)->fontSize = 46 * scale;
    return logo;
}

Widget<Image> LoadingScreen(SceneObject& canvas) {
    Backdrop(canvas);
    Logo(canvas).At(anchor::Center);
    Label(canvas, "LOADING", Type::Tag).Tint(palette::Muted).At(anchor::Bottom, 0, 96);

    const auto track = Group(canvas).At(anchor::Bottom, 0, 72).Size(BarWidth, 12);
    const auto fill = Bar(track);
    fill->fillAmount = 0;
    Box(track, palette::Accent, {.slant = Slant}).Size(LightWidth, 12).At(anchor::Left).Object().Add<RunningLight>();
    return fill;
}

}  // namespace kd
