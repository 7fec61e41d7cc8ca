/*
 * Builds the control settings beside a drawing of a phone that previews them. The number of
 * steering modes is settled once, from whether the device has a keyboard, and sets both the width
 * of the choices and the number of mock-ups. Widgets are stored in the screen's
 * controlsDetailsContent, and changes go to ControlsScreen's handlers. Each mode gets two
 * mock-ups, one per throttle setting, built in advance.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/settings/ControlsScreen.h"
#include "platform/device/Device.h"

namespace kd {
namespace {

using namespace kit;

/// One control of the mock-up, with what it does.
void AddPad(SceneObject& row, std::string_view icon, std::string caption, Color color = palette::Paper,
            float width = 76) {
    const auto column = Column(row, 6).Align(anchor::Bottom);
    const auto pad = Box(column, palette::Glass, {.radius = 1000}).Size(width, 76);
    Box(pad, color, {.radius = 1000, .stroke = 3});
    Icon(pad, icon, 44, color);
    Label(column, std::move(caption), Type::Tag);
}

// Steering sits at the lower left and pedals at the lower right. Tilt and swipe get a single wide
// pad; the other modes get a pair, captioned A and D for the keyboard and LEFT and RIGHT
// otherwise.
Widget<RectTransform> Mockup(SceneObject& parent, ControlMode mode, bool isManual) {
    const auto mockup = Group(parent, NameOf(mode));
    const bool hasKeys = mode == ControlMode::pc_keyboard;
    const auto steering = Row(mockup).At(anchor::BottomLeft, 20, 14);
    if (mode == ControlMode::tilt) {
        AddPad(steering, "screen-rotation", "TILT TO STEER", palette::Sky, 160);
    } else if (mode == ControlMode::swipe) {
        AddPad(steering, "swap-horizontal", "SWIPE TO STEER", palette::Sky, 160);
    } else {
        AddPad(steering, "chevron-left", hasKeys ? "A" : "LEFT", palette::Sky);
        AddPad(steering, "chevron-right", hasKeys ? "D" : "RIGHT", palette::Sky);
    }

    const auto pedals = Row(mockup).At(anchor::BottomRight, -20, 14);
    AddPad(pedals, "chevron-double-down", hasKeys ? "S" : "BRAKE", palette::Accent);
    // With automatic throttle the pedal is left out and a badge says why, so only the brake
    // remains.
    if (isManual) AddPad(pedals, "chevron-double-up", hasKeys ? "W" : "THROTTLE", palette::Good);
    if (!isManual) Badge(mockup, "AUTO THROTTLE", palette::Good).At(anchor::TopRight, -16, -16);
    return mockup;
}

void AddPreview(SceneObject& page, ControlsScreen& screen, int modes) {
    const auto section = Section(page, "PREVIEW", "cellphone", 0.85f);
    const auto phone = Box(Group(section).Flex(), colors::Black, {.radius = 30}).Height(330).Wide();
    Box(phone, palette::Line, {.radius = 30, .stroke = 3});
    const auto display = Box(phone, Color::Hex(0x23406f), {.radius = 18}).Fill(Edges::All(14));
    display->gradient = palette::Panel;
    Icon(display, "motorbike", 120, palette::Paper.WithAlpha(0.35f)).At(anchor::Center, 0, 46);

    ControlsScreen::ControlsSettings& content = screen.controlsDetailsContent;
    // Both groups lie on the same display. The screen receives them as separate panels, so one can
    // give way to the other.
    const auto manual = Group(display, "manual"), automatic = Group(display, "automatic");
    screen.manualControlsPanel = manual;
    screen.autoControlsPanel = automatic;
    for (int mode = 0; mode < modes; ++mode) {
        // The position in each list equals the mode's number, since both lists grow together from
        // mode 0. The labels in AddControlsPage must follow the same order as ControlMode, or a
        // choice would be paired with the wrong mock-up.
        content.manualMockups.push_back(Mockup(manual, ControlMode(mode), true));
        content.autoMockups.push_back(Mockup(automatic, ControlMode(mode), false));
    }
}

}  // namespace

void AddControlsPage(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<ControlsScreen>(menu, menu.GameControls, GameState::GAME_CONTROLS);
    menu.panelsType.controlsScreen = screen;
    ControlsScreen::ControlsSettings& content = screen.controlsDetailsContent;
    const auto page = MenuPage(menu, screen, "controls", "CONTROLS");
    const auto section = Section(page, "RIDING", "gamepad-variant", 1.15f);

    constexpr float ChoicesWidth = 420;
    std::vector<std::string> modes{"TAP", "TILT", "SWIPE"};
    // KEYS goes last, so the numbers of the other choices are the same with and without a
    // keyboard.
    if (Shared<Device>().hasKeyboard) modes.push_back("KEYS");
    // The row keeps its total width whatever the number of modes: 420 / 3 = 140 each, or 420 / 4 =
    // 105 with KEYS.
    content.controls = Choices(SettingRow(section, "STEERING").Flex(), "controls.steering", modes, screen,
                               &ControlsScreen::ControlsToggle, ChoicesWidth / float(modes.size()));

    const auto sensitivity = SettingRow(section, "").Flex();
    // The row is created without a caption and its label handed to the screen, which can then word
    // it. Capitals are switched on for the text that arrives later, to match the captions around
    // it.
    content.sensitivityText = sensitivity.Label();
    content.sensitivityText->capitals = true;
    content.sensitivitySlider =
        kit::Slider(sensitivity, "controls.sensitivity", 0.1f, 1, 0.05f).OnChange(screen, &ControlsScreen::Sensitivity);
    content.sensitivityAmountext = Readout(sensitivity, "controls.sensitivityValue", 88);

    // Two choices of 210 take up the same 420 as the steering row, so the controls line up.
    content.throttle = Choices(SettingRow(section, "THROTTLE").Flex(), "controls.throttle", {"MANUAL", "AUTO"}, screen,
                               &ControlsScreen::ThrottleSelection, ChoicesWidth / 2);
    content.crash = Choices(SettingRow(section, "CRASH IMPACT").Flex(), "controls.crash", {"OFF", "ON"}, screen,
                            &ControlsScreen::CrashImpact, ChoicesWidth / 2);
    // The preview gets the same count as the choices, so there is a mock-up for each of them.
    AddPreview(page, screen, int(modes.size()));
}

}  // namespace kd
