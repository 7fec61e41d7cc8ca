/*
 * Feeds touches, keys, text and tilt to the shared Input, and reports or awaits the widgets of the
 * shared Ui. Tapping and holding go through Press, which finds a widget by id and runs the frames
 * that the gesture needs; typing runs one frame as well. The raw touch, key and tilt commands only
 * hand over their event, so a later command has to run the frames.
 */
#include "drive/Driver.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace kd {
namespace {

// RawTouch accepts fingers 0 to 99 only, so a finger held down by hand never shares its number
// with the one that Press uses.
constexpr int TappingFinger = 100;
constexpr double FarOffScreen = 1e5;

void Widgets(Driver&, Arguments&, JsonWriter& answer) {
    answer.Key("widgets");
    answer.BeginArray();
    for (const WidgetInfo& widget : Shared<Ui>().VisibleWidgets()) {
        const Rect& rect = widget.rect;
        answer.BeginObject();
        answer.Field("id", widget.id);
        answer.Field("kind", NameOf(widget.kind));
        answer.Field("text", widget.text);
        answer.Field("rect", std::array{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                                        RoundToInt(rect.height)});
        answer.Field("tappable", widget.tappable);
        // Written only when true, and the text measures only when there is a text size, so a
        // reader must allow for absent fields.
        if (widget.scrolledAway) answer.Field("scrolledAway", true);
        if (widget.textSize > 0) {
            // Scaling, rounding and scaling back keeps one decimal, and two for the share: 13.47
            // becomes 135 and then 13.5.
            answer.Field("textSize", RoundToInt(widget.textSize * 10) / 10.0);
            answer.Field("textShare", RoundToInt(widget.textShare * 100) / 100.0);
        }
        answer.EndObject();
    }
    answer.EndArray();
}

bool IsWithinReach(const std::string& id) {
    const auto widget = Shared<Ui>().FindWidget(id);
    return widget && widget->IsWithinReach();
}

void Press(Driver& driver, const std::string& id, float seconds) {
    const auto widget = Shared<Ui>().BringIntoView(id);
    if (!widget) throw std::runtime_error(fmt::format("no widget \"{}\" is visible", id));
    if (!widget->tappable) throw std::runtime_error(fmt::format("\"{}\" is not tappable", id));
    // The centre is taken after the widget has been brought into view, and kept: the finger lifts
    // where it went down even if the widget moves meanwhile.
    const Vec2 centre = widget->rect.Center();

    Shared<Input>().FeedTouch(TappingFinger, TouchPhase::Began, centre);
    // At least one frame separates press from release, so a tap with zero seconds still holds the
    // finger down for a frame.
    driver.Run(std::max(seconds, Driver::FrameTime));
    Shared<Input>().FeedTouch(TappingFinger, TouchPhase::Ended, centre);
    // Runs the frame that follows the release, so that it does not wait for the next command.
    driver.Frame();
}

void Hold(Driver& driver, Arguments& arguments, JsonWriter&) {
    const std::string id = arguments.Word();
    Press(driver, id, arguments.Seconds());
}

void Await(Driver& driver, Arguments& arguments, JsonWriter& answer) {
    constexpr float LookEvery = 0.1f;
    const std::string list = arguments.Word();
    const std::vector<std::string> ids = SplitList(list);
    const float seconds = arguments.Seconds();
    // Looks every 0.1 s, which is 6 frames, starting before any has run: 0.25 s give looks at 0,
    // 0.1 and 0.2, and zero seconds give one. Quitting ends the wait too, with the same error.
    for (int look = 0; float(look) * LookEvery <= seconds && !driver.HasQuit(); ++look) {
        // If several widgets are within reach, the one named first in the list is answered,
        // wherever it stands on the screen.
        if (const auto id = std::ranges::find_if(ids, IsWithinReach); id != ids.end()) return answer.Field("id", *id);
        driver.Run(LookEvery);
    }
    throw std::runtime_error(fmt::format("\"{}\" is still not within reach after {} s", list, seconds));
}

void RawTouch(Driver&, Arguments& arguments, JsonWriter&) {
    // In the order of the words given to Choice() below, whose index picks the phase.
    constexpr TouchPhase Phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const TouchPhase phase = Phases[arguments.Choice({"down", "move", "up"})];
    const double x = arguments.Number(-FarOffScreen, FarOffScreen);
    const double y = arguments.Number(-FarOffScreen, FarOffScreen);
    // The finger is optional: "touch down 10 20" uses finger 0.
    Shared<Input>().FeedTouch(arguments.AtEnd() ? 0 : arguments.Integer(0, TappingFinger - 1), phase, Vec2(x, y));
}

void RawKey(Driver&, Arguments& arguments, JsonWriter&) {
    static const std::map<std::string, Key> OtherNames = {{"shift", Key::LeftShift},
                                                          {"lshift", Key::LeftShift},
                                                          {"rshift", Key::RightShift},
                                                          {"esc", Key::Escape},
                                                          {"return", Key::Enter}};
    const bool down = arguments.Choice({"up", "down"}) == 1;
    // Key names may be typed with spaces and in any case: "Left Shift" becomes "leftshift". The
    // short names above are lower case to match, and are tried before the names of Key.
    const std::string name = ToLower(ReplaceAll(arguments.Rest(), " ", ""));
    Shared<Input>().FeedKey(OtherNames.contains(name) ? OtherNames.at(name) : Arguments::Named<Key>(name), down);
}

void Type(Driver& driver, Arguments& arguments, JsonWriter&) {
    Shared<Input>().FeedText(arguments.Rest());
    driver.Frame();
}

void Tilt(Driver&, Arguments& arguments, JsonWriter&) {
    // Only the sideways axis is set; the other two are fed as zero.
    Shared<Input>().FeedAcceleration(Vec3(arguments.Number(-4, 4), 0, 0));
}

}  // namespace

void DefineInputCommands(Driver& driver) {
    driver.Define("widgets", Widgets);
    driver.Define("tap", [](Driver& d, Arguments& arguments, JsonWriter&) { Press(d, arguments.Word(), 0); });
    driver.Define("hold", Hold);
    driver.Define("await", Await);
    driver.Define("touch", RawTouch);
    driver.Define("key", RawKey);
    driver.Define("type", Type);
    driver.Define("tilt", Tilt);
}

}  // namespace kd
