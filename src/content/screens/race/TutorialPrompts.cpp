/*
 * Builds the prompts of the first race's tutorial, and lists them for the display as steps to go
 * through. A prompt is a hidden band with a title and a line of advice, worded for the control
 * mode and for whether there is a keyboard. The brake and boost prompts can also come up by
 * themselves, through hidden timer objects whose animation clips switch them on. BuildTutorial
 * needs the finished riding controls, because the first step includes them.
 */
#include "content/screens/race/RaceScreens.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "race_ui/GameplayUIDisplay.h"

namespace kd::race_screens {
namespace {

constexpr float PromptSeconds = 6;

/// What to do on the screen, and with the keys.
struct Advice {
    std::string_view touch, keys;
};
constexpr Advice Throttle{"Hold THROTTLE", "hold UP or W"};
constexpr Advice Brake{"Press BRAKE before a bend", "press DOWN, S or SPACE"};
constexpr Advice Boost{"Hold BOOST on a straight", "hold SHIFT"};
constexpr std::string_view SteeringKeys = "press LEFT and RIGHT, or A and D";
/// By ControlMode.
constexpr std::array<Advice, 4> Steering{{{"Use the arrow buttons", SteeringKeys},
                                          {"Tilt your device", SteeringKeys},
                                          {"Swipe on the left of the screen", SteeringKeys},
                                          {"", SteeringKeys}}};

ControlMode Mode() {
    return Shared<GameplayData>().ControlSetting->ControlMode;
}

// For the throttle this gives "Hold THROTTLE" on a device without a keyboard, and "Hold THROTTLE,
// or hold UP or W" with one. In the keyboard mode it gives "On the keyboard, hold UP or W". The
// keys are coloured by a tag in the text.
std::string Wording(Advice advice) {
    if (!Shared<Device>().hasKeyboard) return std::string(advice.touch);
    const std::string keys = fmt::format("<color=#ffc62e>{}</color>", advice.keys);
    return Mode() == ControlMode::pc_keyboard ? "On the keyboard, " + keys
                                              : fmt::format("{}, or {}", advice.touch, keys);
}

kit::Widget<LineLayout> AddPrompt(SceneObject& hud, std::string title, std::string_view icon,
                                  std::function<Advice()> advice) {
    const auto prompt = kit::Column(hud, 0).At(anchor::Top, 0, -136).Size(780, 96).Align(anchor::Center).Hidden();
    AddBand(prompt);
    const auto heading = kit::Row(prompt, 8);
    kit::Icon(heading, icon, 40, kit::palette::Accent);
    kit::Label(heading, std::move(title), kit::Type::Title).Named("tutorial.title");
    const auto line = kit::Label(prompt, "").Named("tutorial.advice");
    // The advice is a function and is asked for here, not when the prompt is built, so the
    // steering text follows a control mode that is changed later.
    WatchState(prompt, [line, advice](GameState) { line->text = Wording(advice()); });
    return prompt;
}

/// Once shown, brings up the last two prompts: the brake's after `wait` seconds, and the boost's when the first bend
/// has had its time.
Ref<SceneObject> AddLateHints(SceneObject& hud, Ref<SceneObject> brake, Ref<SceneObject> boost, float wait) {
    const float length = wait + PromptSeconds;
    // A cue's time is a fraction of the clip. With a wait of 6.5 s the clip lasts 12.5 s, so the
    // brake's cue is at 0.52 and the boost's is at the end.
    const AnimationClip::Cue showBrake{wait / length, [brake](SceneObject&) { brake->SetActive(true); }};
    const AnimationClip::Cue showBoost{1, [brake, boost](SceneObject&) {
                                           brake->SetActive(false);
                                           boost->SetActive(true);
                                       }};
    const AnimationClip clip{.name = "Hints", .length = length, .cues = {showBrake, showBoost}};
    const auto hints = kit::Group(hud, "late hints").Hidden();
    hints.Object().Add<Animator>(ShareAnimations({.states = {clip}}));
    return hints;
}

}  // namespace

void BuildTutorial(GameplayUIDisplay& display, const ControlSets& controls) {
    SceneObject& hud = display.Object();
    const Ref<SceneObject> start = AddPrompt(hud, "START YOUR FIRST RACE", "flag-checkered", [] { return Throttle; });
    const Ref<SceneObject> steer =
        AddPrompt(hud, "LEAN INTO THE BENDS", "motorbike", [] { return Steering.at(int(Mode())); });
    const Ref<SceneObject> brake = AddPrompt(hud, "SLOW DOWN IN TIME", "speedometer", [] { return Brake; });
    const Ref<SceneObject> boost = AddPrompt(hud, "GO FASTER", "flash", [] { return Boost; });
    // No later step takes these two away.
    AddFlash(*steer, PromptSeconds);
    AddFlash(*boost, PromptSeconds);
    // Only the buttons' tutorial moves on from steering. In the other modes nothing hides these hints.
    const std::vector steering{steer, AddLateHints(hud, brake, boost, PromptSeconds + 0.5f)};
    // Here the brake comes after 0.5 s and the boost after 6.5 s. The hints that go with steering
    // wait 6.5 s instead, so that the steering prompt has had its 6 s before the brake's takes the
    // same place on the screen.
    const Ref<SceneObject> lastHints = AddLateHints(hud, brake, boost, 0.5f);

    // This is a copy, so the start prompt and the starter's throttle are added without changing
    // the caller's list.
    auto first = controls.all;
    first.insert(first.end(), {start, controls.starter});
    // The place in the list is the step's number. The empty second entry keeps steering at 2, the
    // brake at 3 and the last hints at 4.
    display.tutorialObjects = {
        {{first, {start, controls.starter}}},    {}, {{steering, steering}}, {{{brake}, {}}}, {{{lastHints}, {}}},
        {{{}, {start, controls.starter, steer}}}};
}

}  // namespace kd::race_screens
