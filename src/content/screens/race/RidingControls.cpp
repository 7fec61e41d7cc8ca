/*
 * Builds the touch and keyboard riding controls for a race on one canvas, and returns the groups
 * that its caller shows and hides. BuildControls first adds the input, panel and button
 * components, and the builders then fill their fields as they make the widgets. The arrows, the
 * swipe pad and the pedals appear when two things hold: their outer group, stored hidden in the
 * panel, has been shown, and their inner group accepts the chosen control mode. The input
 * component copies groups from the panel, so the builders must run before that.
 */
#include "bike/InputController.h"
#include "bike/TouchControls.h"
#include "content/screens/race/RaceScreens.h"
#include "platform/animation/Animator.h"
#include "race_ui/GamePlayControlPanel.h"

namespace kd::race_screens {
namespace {

namespace palette = kit::palette;

// With a size of 136, Outer is 28 + 68 = 96 and Inner is 96 + 136 + 16 = 248. That leaves 28 to
// the screen's edge and 16 between neighbours.
constexpr float ButtonSize = 136;
// The middles of the buttons, from a bottom corner: in the corner, and next to that.
constexpr float Outer = 28 + ButtonSize / 2, Inner = Outer + ButtonSize + 16;
constexpr Shape Disc{.radius = 1000};

const std::vector<Key> ThrottleKeys{Key::Up, Key::W}, BrakeKeys{Key::Down, Key::S, Key::Space};

const GameControls& Settings() {
    return *Shared<GameplayData>().ControlSetting;
}

// With `shown` false the test is turned round, and the group is there in every mode but `mode`.
// The game state is ignored, and the mode is read afresh each time the condition runs.
kit::Widget<RectTransform> GroupFor(SceneObject& parent, ControlMode mode, bool shown = true) {
    return GroupWhen(parent, [=](GameState) { return (Settings().ControlMode == mode) == shown; });
}

/// `x` is from the left edge, or from the right one when it is negative.
kit::Widget<RectTransform> Spot(SceneObject& parent, float x, float y = Outer) {
    const auto spot = kit::Group(parent, "spot").At(x < 0 ? anchor::BottomRight : anchor::BottomLeft, x, y);
    // The offsets count to the button's middle, so a button of another size, such as the boost,
    // stays centred on its spot.
    spot->pivot = anchor::Center;
    return spot;
}

kit::Widget<HoldButton> AddButton(kit::Widget<RectTransform> spot, std::string id, std::string_view icon,
                                  std::string caption, Color color, std::vector<Key> keys, float size = ButtonSize) {
    spot->sizeDelta = Vec2(size);
    auto& button = spot.Named(std::move(id)).Object().Add<HoldButton>();
    button.keys = std::move(keys);
    button.pressedScale = 0.92f;
    // The layers go on from back to front: the dark disc, the glow that is hidden until a press,
    // the ring and the face.
    kit::Box(spot, palette::Ink.WithAlpha(0.42f), Disc);
    const auto glow = kit::Box(spot, color.WithAlpha(0.5f), Disc).Hidden();
    button.pressed.Subscribe(button, [glow] { glow.Object().SetActive(true); });
    button.released.Subscribe(button, [glow] { glow.Object().SetActive(false); });
    kit::Box(spot, color.WithAlpha(0.75f), {.radius = 1000, .stroke = 3});

    const auto face = kit::Column(spot, -2).Align(anchor::Center);
    // Without a caption the icon takes 0.7 of the button, about 95 of 136. With one it takes 0.46,
    // about 63, to leave room for the text.
    kit::Icon(face, icon, size * (caption.empty() ? 0.7f : 0.46f));
    // The text is 0.15 of the button's size but at least 17: it is 20.4 on a pedal, and 17 instead
    // of 15.6 on the boost.
    if (!caption.empty())
        kit::Label(face, std::move(caption), kit::Type::Tag)->fontSize = std::max(17.0f, size * 0.15f);
    return kit::Widget<HoldButton>(button);
}

kit::Widget<HoldButton> AddThrottle(SceneObject& parent) {
    return AddButton(Spot(parent, -Outer), "race.throttle", "chevron-double-up", "THROTTLE", palette::Good,
                     ThrottleKeys);
}

kit::Widget<HoldButton> AddBrake(SceneObject& parent, std::string id) {
    return AddButton(Spot(parent, -Inner), std::move(id), "chevron-double-down", "BRAKE", palette::Accent, BrakeKeys);
}

void AddArrows(SceneObject& canvas, GamePlayControlPanel& panel, RidingButtons& buttons) {
    panel.ButtonControls = kit::Group(canvas, "arrows").Hidden();
    const auto group = GroupFor(*panel.ButtonControls, ControlMode::tap);
    buttons.left = AddButton(Spot(group, Outer), "race.left", "chevron-left", "", palette::Paper, {Key::Left, Key::A});
    buttons.right =
        AddButton(Spot(group, Inner), "race.right", "chevron-right", "", palette::Paper, {Key::Right, Key::D});
    panel.LeftArrowBtn = buttons.left->Object();
    panel.RightArrowBtn = buttons.right->Object();
}

void AddPedals(SceneObject& canvas, GamePlayControlPanel& panel, RidingButtons& buttons) {
    panel.AccelerationControls = kit::Group(canvas, "pedals").Hidden();
    const auto group = GroupFor(*panel.AccelerationControls, ControlMode::pc_keyboard, false);
    const auto throttle = AddThrottle(group);
    // Both brakes start on the same spot and answer the same keys. AddLayouts has separate places
    // for the two.
    const auto brake = AddBrake(group, "race.brake"), secondBrake = AddBrake(group, "race.brake2");
    panel.AccelerationBtn = throttle;
    panel.RearBrakePrimaryBtn = brake;
    panel.RearBrakeSecondaryBtn = secondBrake;
    buttons.throttles.push_back(throttle);
    buttons.brakes = {brake, secondBrake};

    // The height is 96 + (136 + 104) / 2 + 12 = 228, which leaves 12 between the throttle and the
    // boost. The boost hangs on the outer group, because the inner one is hidden in the keyboard
    // mode and would take the meter with it.
    constexpr float BoostSize = 104, BoostHeight = Outer + (ButtonSize + BoostSize) / 2 + 12;
    const auto boost = AddButton(Spot(*panel.AccelerationControls, -Outer, BoostHeight), "race.boost", "flash", "BOOST",
                                 palette::Sky, {Key::LeftShift, Key::RightShift}, BoostSize);
    buttons.boost = boost;
    buttons.boostMeter = kit::Box(boost, palette::Sky, {.radius = 1000, .stroke = 9});
    buttons.boostMeter->fillMethod = FillMethod::Radial;
    // In the keyboard mode it is only the meter, over the speed dial in the corner.
    boost->disabledAlpha = 1;
    // The keyboard mode turns off the touch and lifts the meter from 228 to 248.
    WatchState(boost, [boost](GameState) {
        const bool keyboard = Settings().ControlMode == ControlMode::pc_keyboard;
        boost->interactable = !keyboard;
        boost.Rect().anchoredPosition.y = keyboard ? BoostHeight + 20 : BoostHeight;
    });
}

/// A finger that sweeps to and fro over the pad.
void AddSwipeHint(SceneObject& track, GameplayUIManager& ui) {
    const auto glow = kit::Box(track, colors::White.WithAlpha(0.01f), Disc);
    const auto mover = kit::Group(glow, "mover");
    ui.steerArrowTutorial = kit::Icon(mover, "cursor-pointer", 72, palette::Gold).At(anchor::Center, 0, -22).Hidden();
    // The finger is 80 to the right at a time of 0.25 and 80 to the left at 0.75. It is in the
    // middle at 0 and at 1, so the loop joins without a jump.
    const auto sweep = [glow, mover](SceneObject&, float time) {
        mover->anchoredPosition.x = 80 * std::sin(2 * Pi * time);
        glow->color.a = 0.2f;
    };
    // Until the animator is enabled the finger stands still and the glow keeps its faint alpha of
    // 0.01.
    glow.Object()
        .Add<Animator>(ShareAnimations({.states = {{.name = "Sweep", .loops = true, .drive = sweep}}}))
        .SetEnabled(false);
}

void AddSwipePad(SceneObject& canvas, GamePlayControlPanel& panel, GameplayUIManager& ui) {
    panel.TrackPad = kit::Group(canvas, "swipe").Hidden();
    const auto pad = kit::Group(GroupFor(*panel.TrackPad, ControlMode::swipe), "race.pad");
    // The pad ends at half the width and 0.6 of the height, so drags on it stay clear of the
    // pedals on the right.
    pad->anchorMax = {0.5f, 0.6f};
    pad.Object().Add<DragPad>();

    const auto track = kit::Box(pad, palette::Ink.WithAlpha(0.42f), Disc).At(anchor::BottomLeft, 40, 56).Size(320, 80);
    kit::Box(track, palette::Paper.WithAlpha(0.6f), {.radius = 1000, .stroke = 3});
    kit::Icon(track, "chevron-left", 48).At(anchor::Left, 2);
    kit::Icon(track, "chevron-right", 48).At(anchor::Right, -2);
    pad.Object().Add<SwipeSteering>().knob = kit::Box(track, palette::Paper.WithAlpha(0.85f), Disc).Size(56, 56);
    AddSwipeHint(track, ui);
}

void AddLayouts(SceneObject& canvas, GamePlayControlPanel& panel) {
    const auto spots = kit::Group(canvas, "layouts").Hidden();
    const auto cornerLeft = Spot(spots, Outer), innerLeft = Spot(spots, Inner);
    const auto cornerRight = Spot(spots, -Outer), innerRight = Spot(spots, -Inner);
    // Fields that are set together share one marker, so moving a marker changes several layouts.
    // The manual layout has both arrows on the left and keeps the right corner free for the
    // throttle, while the automatic one puts an arrow in each corner and a brake next to it.
    panel.Manual_Buttons_LeftArrow_Position = panel.Auto_Buttons_LeftArrow_Position = cornerLeft;
    panel.Manual_Buttons_RightArrow_Position = panel.Auto_Buttons_Brake_Secondary_Position = innerLeft;
    panel.Manual_Buttons_Brake_PrimaryPosition = panel.Auto_Buttons_Brake_Primary_Position = innerRight;
    panel.Auto_Buttons_RightArrow_Position = cornerRight;
    panel.Manual_Tilt_Brake_Position = panel.Auto_Tilt_Brake_Secondary_Position = cornerLeft;
    panel.Auto_Tilt_Brake_Primary_Position = panel.Auto_Drag_Brake_Position = cornerRight;
    panel.Manual_Drag_Brake_Position = innerRight;
}

Ref<SceneObject> AddTiltHint(SceneObject& canvas) {
    const auto hint = kit::Row(canvas).At(anchor::Center, 0, 20).Size(440, 64).Hidden();
    AddBand(hint);
    kit::Icon(hint, "screen-rotation", 44, palette::Gold);
    kit::Label(hint, "TILT TO STEER", kit::Type::Heading);
    return hint;
}

}  // namespace

ControlSets BuildControls(GameplayUIManager& ui) {
    // Not on the display's canvas, because the throttle is there before it, in the countdown.
    const auto canvas = kit::Canvas(ui.Object(), "Controls", kit::order::Hud);
    const auto shown = GroupWhen(
        canvas, [](GameState state) { return state == GameState::GAMEPLAY || state == GameState::COUNT_DOWN; });
    auto& input = canvas.Object().Add<InputController>();
    auto& panel = canvas.Object().Add<GamePlayControlPanel>();
    auto& buttons = canvas.Object().Add<RidingButtons>();
    buttons.input = input;
    AddSwipePad(shown, panel, ui);
    AddArrows(shown, panel, buttons);
    AddPedals(shown, panel, buttons);
    AddLayouts(shown, panel);

    input.gameplayUIManager = ui;
    input.buttonControls = panel.ButtonControls;
    input.TrackPad = panel.TrackPad;
    input.tiltButtonGameobject = AddTiltHint(shown);

    const auto starter = kit::Group(shown, "starter").Hidden();
    // In the keyboard mode the pedals' own throttle is hidden, so this one stands in for it.
    const auto withoutThrottle = GroupWhen(starter, [](GameState) {
        return Settings().AccelerationType == AccelerationTypes::AUTO_RACE ||
               Settings().ControlMode == ControlMode::pc_keyboard;
    });
    // The offsets are 68 - 248 = -180 and 248 - 68 = 180. This throttle joins the list after the
    // one from the pedals.
    buttons.throttles.push_back(
        AddThrottle(withoutThrottle).At(anchor::BottomRight, ButtonSize / 2 - Inner, Inner - ButtonSize / 2));
    return {{panel.ButtonControls, panel.TrackPad, panel.AccelerationControls}, starter};
}

}  // namespace kd::race_screens
