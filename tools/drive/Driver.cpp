/*
 * Runs the game from lines of text: Execute cuts a line up with Arguments, finds the handler in
 * commands_ and wraps its fields, or its exception, in one JSON object. The constructor sets the
 * device's clock, sound and storage before it builds the engine, then starts the game and
 * registers the commands. Frame is the single step that Run and RunUntil repeat: it moves the wall
 * clock, raises beforeFrame for input and observers, and runs one engine frame.
 */
#include "drive/Driver.h"

#include <charconv>

#include "content/Game.h"
#include "foundation/data/SaveManager.h"
#include "platform/device/Display.h"
#include "platform/device/Host.h"

namespace kd {

std::string Arguments::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    rest_ = Trim(rest_);
    std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
    // The separator after the word stays in rest_ for Rest() to drop. After "key" and "down" are
    // taken from "key down left shift", " left shift" is left.
    rest_.remove_prefix(word.size());
    return word;
}

int Arguments::Choice(std::initializer_list<std::string_view> words) {
    const std::string word = Word();
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw std::runtime_error(fmt::format("unknown word \"{}\"", word));
    return int(found - words.begin());
}

double Arguments::Number(double low, double high) {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double value = NAN;
    // from_chars takes no leading plus, so it is skipped. The whole word must be used up, so "5s"
    // fails. A value too large for a double leaves the NAN in place, and NAN fails both
    // comparisons, as does a typed "nan".
    if (std::from_chars(word.data() + word.starts_with('+'), end, value).ptr == end && value >= low && value <= high) {
        return value;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
}

int Arguments::Integer(int low, int high) {
    const double value = Number(low, high);
    if (value != std::floor(value)) throw std::runtime_error(fmt::format("{} is not a whole number", value));
    // Number() has already kept the value between two ints, so the cast cannot overflow. "1e1"
    // passes as 10, while "2.5" throws above.
    return int(value);
}

std::string Arguments::Rest() {
    // Only the one separator goes; further spaces belong to the text, so "type", two spaces and
    // "hi" give " hi".
    if (!rest_.empty()) rest_.remove_prefix(1);
    return std::string(std::exchange(rest_, {}));
}

Driver::Driver(EngineOptions options, DateTime start) : wallClock_(start) {
    constexpr std::int64_t FreeStorageMb = 32 * 1024;
    options.device.soundOutput = SoundOutput::Memory;
    // The callback holds `this`, so the Driver must stay at its address for as long as the engine
    // may ask the time.
    options.device.wallClock = [this] { return wallClock_; };
    options.device.freeStorageMb = [] { return FreeStorageMb; };
    engine_ = std::make_unique<Engine>(std::move(options));
    StartGame();

    DefineRunCommands(*this);
    DefineInputCommands(*this);
    DefineCaptureCommands(*this);
    DefineRaceCommands(*this);
}

Driver::~Driver() {
    engine_->NotifyQuit();
    // The handlers and subscribers share objects such as the CrashCount and the Autopilot.
    // Clearing both here frees those while the engine still exists; engine_ is declared last and
    // would otherwise be destroyed first.
    commands_.clear();
    beforeFrame.Clear();
}

std::string Driver::Execute(std::string_view line) {
    JsonWriter answer;
    answer.BeginObject();
    answer.Field("ok", true);
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        command->second(*this, arguments, answer);
    } catch (const std::exception& error) {
        // A fresh writer drops the "ok" and whatever the handler wrote before it threw, open
        // arrays included. What the handler did to the game stays done.
        answer = JsonWriter();
        answer.BeginObject();
        answer.Field("ok", false);
        answer.Field("error", std::string_view(error.what()));
    }
    // The virtual clock outruns the thread that writes the saves, which a real one would not.
    SaveManager::Flush();
    answer.EndObject();
    return answer.Text();
}

bool Driver::HasQuit() const {
    return Shared<Device>().quitRequested || QuitSignalled();
}

void Driver::Frame() {
    MoveClock(1.0 / 60);
    // The wall clock has already moved, so time passes in the background without input or engine
    // frames: ten seconds of Run() move it by 600 steps of 1/60 s.
    if (engine_->IsPaused()) return;
    while (engine_->IsWaitingForOutside() && !HasQuit()) continue;
    beforeFrame.Raise();
    engine_->RunFrame(FrameTime);
}

void Driver::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so one met by the
    // final frame still counts. 0.05 s allow 3 frames and 4 tests; zero seconds test once and run
    // nothing.
    for (int left = RoundToInt(seconds * 60.0); !condition(); --left) {
        if (left <= 0 || HasQuit()) return false;
        Frame();
    }
    return true;
}

Display& Driver::Screen() {
    if (!display_) display_ = std::make_unique<Display>(Display::Kind::Offscreen, Shared<Device>().screenSize);
    return *display_;
}

}  // namespace kd
