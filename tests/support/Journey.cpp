/*
 * Plays the built game from outside, as a separate process that takes one command per line and
 * answers each with a line of JSON. Launch starts it on the test's data folder; Quit, Kill and
 * KillDuring end it in different ways and note its clock, so that the next launch continues from
 * there. Do and Try carry the commands, and the other queries turn their answers into typed
 * snapshots.
 */
#include "support/Journey.h"

#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/core/Files.h"

namespace kd {
namespace {

// Written by Configure and passed on by Launch, so a change takes effect at the next launch.
constexpr const char* ConfigFile = "test-config.json";

}  // namespace

// Ends any earlier run first, which also updates the clock passed on here. A "--now" from the
// caller takes the place of that clock.
void Journey::Launch(std::vector<std::string> options) {
    Quit();
    const bool setsClock = std::ranges::count(options, "--now") > 0;
    options.insert(options.begin(), {Process::Built("kneedown-drive"), "--data-dir", dataFolder.Path()});
    if (!setsClock) options.insert(options.end(), {"--now", clock_});
    if (exists(dataFolder / ConfigFile)) options.insert(options.end(), {"--config", dataFolder / ConfigFile});
    game = std::make_unique<Process>(options);
}

void Journey::Quit() {
    if (!game) return;
    // Asked while the process is still there to answer. If it has already ended there is no line,
    // and the earlier clock stays.
    game->WriteLine("status");
    if (const auto line = game->ReadLine()) clock_ = JsonValue::Parse(*line, "status")["now"].AsString();
    EXPECT_EQ(game->Wait(), 0);
    game.reset();

    // Read after the process has ended, with the older log first so that the text runs in order of
    // time.
    const std::string log =
        ReadFile(dataFolder / "kneedown.1.log").value_or("") + ReadFile(dataFolder / "kneedown.log").value_or("");
    const auto fault = log.find("Fault: ");
    // Shows up to 500 characters before the fault, in an excerpt of 800. For a fault at 2000 it
    // starts at 1500; for one at 200 the minimum keeps the start at 0 instead of wrapping below
    // it.
    if (fault != log.npos) ADD_FAILURE() << log.substr(fault - std::min<std::size_t>(fault, 500), 800);
}

void Journey::Kill() {
    // Faults are checked beforehand, because this way of ending does not go through the log check
    // in Quit.
    const JsonValue status = Do("status");
    EXPECT_EQ(FromJson<int>(status["faults"]), 0);
    clock_ = status["now"].AsString();
    game.reset();
}

// Ends the game once `after` has passed and `saves` JSON files have been renamed into place. With
// `saves` at 0 only the delay counts.
void Journey::KillDuring(const std::string& command, std::chrono::microseconds after, int saves) {
    const JsonValue status = Do("status");
    EXPECT_EQ(FromJson<int>(status["faults"]), 0);
    clock_ = status["now"].AsString();

    // Each save is written aside and then renamed into place.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch stands before the command is sent, so even the first save is seen. Renames during
    // the sleep wait in its queue.
    ASSERT_GE(inotify_add_watch(watch, dataFolder.Path().c_str(), IN_MOVED_TO), 0);
    game->WriteLine(command);
    std::this_thread::sleep_for(after);
    // Bounds the wait, so a command that saves fewer files than asked for still ends in the kill.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (saves > 0 && std::chrono::steady_clock::now() < giveUp) {
        pollfd ready{watch, POLLIN, 0};
        // Waits in short steps of 10 ms, so that the time limit is checked even when no file
        // arrives.
        poll(&ready, 1, 10);
        alignas(inotify_event) char buffer[4096];
        // One read can return several events, and the descriptor does not block, so this reads
        // until nothing is left.
        for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (std::string_view(event->name).ends_with(".json")) --saves;
                // Events differ in length: the name that follows the fixed part takes `len` bytes,
                // padding included.
                at += sizeof(inotify_event) + event->len;
            }
        }
    }
    game.reset();
    close(watch);
}

// Returns a refusal as an ordinary answer, and throws only when the game has gone. Do is the
// strict form, for commands that must succeed.
JsonValue Journey::Try(const std::string& command) {
    game->WriteLine(command);
    const auto line = game->ReadLine();
    if (!line) throw std::runtime_error("The game ended during: " + command);
    return JsonValue::Parse(*line, command);
}

JsonValue Journey::Do(const std::string& command) {
    JsonValue answer = Try(command);
    if (answer["ok"].AsBool()) return answer;

    std::string offered;
    // Uses Try for its own questions, since Do could call itself without end if they were refused
    // too.
    for (const JsonValue& widget : Try("widgets")["widgets"].Items()) {
        if (widget["tappable"].AsBool()) offered += ' ' + widget["id"].AsString();
    }
    throw std::runtime_error(fmt::format("{}: {}. State {}, tappable:{}", command, answer["error"].AsString(),
                                         Try("status")["state"].AsString(), offered));
}

void Journey::Tap(const std::string& id) {
    Do(fmt::format("await {} 15", id));
    Do("tap " + id);
    // A refusal of this run is let through, although a game that has ended still throws.
    Try("run 0.5");
}

// Does nothing when no ad can be closed. Otherwise it runs the game until the reward countdown has
// gone, so that closing does not forfeit the reward.
void Journey::FinishAd() {
    if (!CanTap("ad.close")) return;
    while (Shows("Reward in")) Do("run 0.5");
    Tap("ad.close");
}

GameStatus Journey::Status() {
    return FromJson<GameStatus>(Do("status"));
}

std::vector<SeenWidget> Journey::Widgets() {
    return FromJson<std::vector<SeenWidget>>(Do("widgets")["widgets"]);
}

std::vector<SeenRacer> Journey::Racers() {
    return FromJson<std::vector<SeenRacer>>(Do("racers")["racers"]);
}

SeenCamera Journey::LiveCamera() {
    return FromJson<SeenCamera>(Do("camera"));
}

bool Journey::CanTap(const std::string& id) {
    return std::ranges::any_of(Widgets(), [&](const SeenWidget& widget) { return widget.id == id && widget.tappable; });
}

std::string Journey::TextOf(const std::string& id) {
    const auto widgets = Widgets();
    // Searches from the back, so the last widget listed wins when several share an id.
    const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), id, &SeenWidget::id);
    return found == widgets.rend() ? "" : found->text;
}

// Matches part of a widget's text, which lets "Reward in" find a countdown whatever number
// follows.
bool Journey::Shows(std::string_view text) {
    return std::ranges::any_of(Widgets(),
                               [&](const SeenWidget& widget) { return widget.text.find(text) != text.npos; });
}

JsonValue Journey::ReadSave(const std::string& file) const {
    return JsonValue::Parse(ReadFile(dataFolder / file).value_or(""), file);
}

void Journey::WriteSave(const std::string& file, std::string_view json) const {
    ASSERT_TRUE(WriteFileAtomically(dataFolder / file, json));
}

void Journey::Configure(std::string_view json) {
    WriteSave(ConfigFile, json);
}

}  // namespace kd
