/*
 * Runs an engine inside the test, with its clock, storage and links replaced by the fixture's own.
 * Time moves only through Frames, on which RunFor, RunUntil and Tap are built. Log lines are
 * collected over all runs of one test, and the destructor compares the faults among them with the
 * number expected.
 */
#include "support/EngineTest.h"

#include "platform/device/FileWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace kd {

EngineTest::EngineTest() {
    options.device.dataFolder = dataFolder.Path();
    // Reads the member at every call, so a test can change the clock while the engine runs.
    options.device.wallClock = [this] { return wallClock; };
    options.device.freeStorageMb = [] { return 10'000; };
    options.device.openLink = [this](const std::string& url) { openedLinks.push_back(url); };
    // Subscribed before the engine is made, to catch the lines of its start as well. Each line is
    // copied, as the view need not outlive the call.
    Log::Written().Subscribe(*this, [this](Log::Level, std::string_view line) { log_.emplace_back(line); });
    engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    // Ended before the count, so that faults during shutdown are included, and while the members
    // that the engine's callbacks use still exist.
    EndRun();
    std::string faults;
    for (const std::string& line : log_) {
        if (line.starts_with("Fault: ") && faults.size() < 1000) faults += line + '\n';
    }
    EXPECT_EQ(Logged("Fault: "), expectedFaults) << faults;
}

void EngineTest::EndRun() {
    // Gives the game its quit notice before it is destroyed. Without an engine this does nothing,
    // so it can be called again.
    if (engine) engine->NotifyQuit();
    engine.reset();
}

void EngineTest::Restart() {
    // The old engine must be gone before the new one is built, since an assignment alone would let
    // both exist for a moment.
    EndRun();
    engine = std::make_unique<Engine>(options);
}

// Holds the game's time still while the engine waits for outside work, so slow work does not use
// up frames. The clock moves before the frame that sees it.
void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        while (engine->IsWaitingForOutside()) continue;
        wallClock = wallClock.AddSeconds(FrameTime);
        engine->RunFrame(FrameTime);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 2.5 seconds are 150.
    Frames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests the condition before the first frame and again after the last, so one second allows 60
    // frames and 61 checks.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

int EngineTest::Logged(std::string_view text) const {
    if (engine) Shared<FileWriter>().Flush();  // its thread writes to the log too
    return int(std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

bool EngineTest::CanTap(std::string_view id) {
    const auto widget = Shared<Ui>().FindWidget(id);
    return widget && widget->tappable;
}

std::string EngineTest::TextOf(std::string_view id) {
    const auto widget = Shared<Ui>().FindWidget(id);
    return widget ? widget->text : "";
}

bool EngineTest::Shows(std::string_view text) {
    const auto widgets = Shared<Ui>().VisibleWidgets();
    return std::ranges::find(widgets, text, &WidgetInfo::text) != widgets.end();
}

void EngineTest::Tap(std::string_view id) {
    const auto isWithinReach = [id] {
        const auto widget = Shared<Ui>().FindWidget(id);
        return widget && widget->IsWithinReach();
    };
    // A failed assertion leaves only this method, and the calling test goes on.
    ASSERT_TRUE(RunUntil(isWithinReach, 1)) << id << " cannot be tapped";
    const auto widget = Shared<Ui>().BringIntoView(id);
    ASSERT_TRUE(widget && widget->tappable) << id << " cannot be tapped once scrolled into view";
    widget->object->Get<Button>().Click();
    Frames();
}

}  // namespace kd
