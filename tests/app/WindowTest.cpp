/*
 * Runs the built game and its driver as separate processes and judges them from outside, by their
 * output, exit codes and the files they leave in the data folder. The click test is a chain in
 * which each link needs the one before: the driver tells where the button lies, then a virtual X
 * server starts, then the game, then the click tool. The other tests give the program no display
 * and expect an error message and exit code 1.
 */
#include <csignal>
#include <thread>

#include "platform/core/Files.h"
#include "support/Journey.h"

namespace kd {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

/// The game itself, in a real window on a virtual X server.
class WindowTest : public Journey {
protected:
    // The variables are removed so that SDL takes neither Wayland nor a driver named in the
    // tester's own environment. The second sh only fills $0, so "$@" starts at the program.
    // Through exec the program takes the place of the shell, so a signal reaches the game itself
    // and the exit code is its own.
    std::vector<std::string> GameCommand(const std::string& display) const {
        // A shell, to bring the error line into the output.
        return {"env",
                "-u",
                "WAYLAND_DISPLAY",
                "-u",
                "SDL_VIDEODRIVER",
                "DISPLAY=" + display,
                "sh",
                "-c",
                R"(exec "$@" 2>&1)",
                "sh",
                Process::Built("kneedown"),
                "--data-dir",
                dataFolder.Path(),
                "--config",
                dataFolder / "test-config.json"};
    }

    static std::string Xdotool(const std::string& display, std::vector<std::string> words) {
        words.insert(words.begin(), {"env", "DISPLAY=" + display, "xdotool"});
        Process tool(words);
        std::string line = tool.ReadLine().value_or("");
        tool.Wait();
        return line;
    }

    /// Repeats the action until a file of the data folder holds the text. Gives up after two minutes.
    bool RepeatUntilWritten(const std::function<void()>& action, const std::string& file, std::string_view text) const {
        for (int tries = 0; tries < 240; ++tries) {
            if (ReadFile(dataFolder / file).value_or("").find(text) != std::string::npos) return true;
            action();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return false;
    }
};

TEST_F(WindowTest, AnswersARealClickAfterAResizeAndQuitsOnASignal) {
    // The consent form waits for its answer however slow the machine is. The driver tells where its button lies.
    Configure(R"({"consent.required": true})");
    Launch({"--size", "1000x640"});
    Do("await consent.accept 10");
    Do("run 1");
    const auto widgets = Widgets();
    const auto [x, y, width, height] = std::ranges::find(widgets, "consent.accept", &SeenWidget::id)->rect;
    const std::vector<std::string> click{"mousemove", std::to_string(x + width / 2), std::to_string(y + height / 2),
                                         "click", "1"};
    // The driver ends before the window opens, as both work on the same data folder. The
    // sessionCount of 2 expected below fits these two runs.
    Quit();

    // With -displayfd the server picks a free number and prints it once it is ready, so reading
    // that line also waits for the start. -noreset keeps it going while short-lived xdotool
    // clients come and go.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    const std::string display = ":" + server.ReadLine().value();
    Process window(GameCommand(display));
    const auto resizeAndClick = [&] {
        // At 0,0 window and screen coordinates agree, and 1000x640 is the size at which the driver
        // measured the button, so the same point hits it.
        Xdotool(display, {"search", "--name", "^Kneedown$", "windowmove", "0", "0", "windowsize", "1000", "640"});
        Xdotool(display, click);
    };
    EXPECT_TRUE(RepeatUntilWritten(resizeAndClick, "preferences.json", "accepted"));

    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait(), 0);
    EXPECT_EQ(ReadSave("GameSaveData.json")["sessionCount"].AsNumber(), 2);
    EXPECT_THAT(ReadFile(dataFolder / "kneedown.log"), Optional(::testing::Not(HasSubstr("Fault: "))));
    server.Signal(SIGTERM);
    server.Wait();
}

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
    Configure("{}");
    Process window(GameCommand(""));
    std::string last;
    while (const auto line = window.ReadLine()) last = *line;
    EXPECT_THAT(last, HasSubstr("kneedown: There is no display"));
    EXPECT_EQ(window.Wait(), 1);
}

TEST_F(WindowTest, ABadConfigStopsTheStartWithItsFileAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"promo": {"tokens": "one"}})", "test-config.json: promo.tokens: expected an array"},
        {R"({"ads.available": 1})", "test-config.json: ads.available: expected true or false"},
        {R"({"links.website": 5})", "test-config.json: links.website: expected a text"},
        {"{", "test-config.json: not valid JSON"},
    };
    for (const auto& [config, message] : cases) {
        Configure(config);
        auto command = GameCommand("");
        std::ranges::replace(command, Process::Built("kneedown"), Process::Built("kneedown-drive"));
        Process driver(command);
        EXPECT_THAT(driver.ReadLine(), Optional(HasSubstr(message)));
        EXPECT_EQ(driver.ReadLine(), std::nullopt);
        EXPECT_EQ(driver.Wait(), 1);
    }
}

TEST_F(WindowTest, AMissingAssetStopsTheStartWithItsName) {
    namespace fs = std::filesystem;
    const TempFolder installed;
    fs::copy(Process::Built("kneedown-drive"), installed.Path());
    for (const char* folder : {"assets", "generated"}) {
        fs::copy(fs::canonical(Process::Built(folder)), installed / folder, fs::copy_options::recursive);
    }
    Configure("{}");
    auto command = GameCommand("");
    std::ranges::replace(command, Process::Built("kneedown"), (installed / "kneedown-drive").string());

    for (const std::string file : {"assets/data/career.json", "assets/shaders/sky.glsl", "generated/fonts/body.ttf",
                                   "generated/flags/PE.png", "generated/sounds/crowd.wav"}) {
        // One file at a time is moved away within the copy, then put back, so each round misses
        // just this file and the build folder stays untouched.
        fs::rename(installed / file, installed / "aside");
        Process driver(command);
        driver.WriteLine("quit");
        // The part from the first slash is compared: for assets/data/career.json that is
        // /data/career.json.
        EXPECT_THAT(driver.ReadLine(), Optional(HasSubstr(file.substr(file.find('/')))));
        EXPECT_EQ(driver.Wait(), 1) << file;
        fs::rename(installed / "aside", installed / file);
    }
}

}  // namespace
}  // namespace kd
