/*
 * Plays the game at random for many steps and checks after each that it reports no faults, owes
 * nothing and still offers something to tap. Every command goes through Send, which starts the
 * game again when a tap has ended it, so the steps need not care whether it is running. At fixed
 * intervals the player must find the way back to the main menu, which shows that no screen is a
 * dead end. All choices come from one seeded generator, so a run can be asked for again by its
 * seed.
 */
#include "platform/core/Random.h"
#include "support/Journey.h"

namespace kd {
namespace {

constexpr int ScreenWidth = 480, ScreenHeight = 270;
// The search for the main menu is made after this many steps, so four times in a run of the
// default length.
constexpr int StepsBetweenWaysHome = 250;
/// Longer than any load or animation leaves the player with nothing to tap.
constexpr int MostStepsWithNothingToTap = 40;

/// KNEEDOWN_RANDOM_STEPS and KNEEDOWN_RANDOM_SEED make a longer or another run.
int Setting(const char* name, int fallback) {
    // Text that is not a number counts as 0, as atoi returns that.
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// One way to begin the game. A null gameData means that no save is written.
struct Start {
    const char* name;
    const char* gameData;
    const char* memory;
};

/// Does anything at all, and expects the game to stay sound and never to trap it.
class RandomPlayerJourney : public Journey, public ::testing::WithParamInterface<Start> {
protected:
    void Open() {
        // The game's seed is drawn from the test's own generator, so one number decides both
        // sides.
        Launch({"--seed", std::to_string(random.Next()), "--memory", GetParam().memory, "--size",
                fmt::format("{}x{}", ScreenWidth, ScreenHeight)});
        Try("run 4");
    }

    /// Any tap may be the one that quits, and then the game is started again.
    void Send(const std::string& command) {
        // A tap that quits may still be answered before the game closes. The empty run that
        // follows finds this out, and a missing answer to either line leads to a new launch.
        game->WriteLine(command);
        const bool answered = game->ReadLine().has_value();
        game->WriteLine("run 0");
        if (!answered || !game->ReadLine()) Open();
    }

    std::vector<std::string> Tappable() {
        std::vector<std::string> ids;
        for (const SeenWidget& widget : Widgets()) {
            if (widget.tappable) ids.push_back(widget.id);
        }
        return ids;
    }

    void TapSomething(int times) {
        const auto ids = Tappable();
        if (ids.empty()) return Send("run 1");
        // Mostly what it has tried least, so that it gets round the whole game.
        const std::string id = std::ranges::min({random.Pick(ids), random.Pick(ids)}, {},
                                                [this](const std::string& one) { return taps[one]; });
        ++taps[id];
        for (int i = 0; i < times; ++i) Send("tap " + id);
    }

    /// A finger on any visible widget, whether it takes taps or not (a disabled button, a label, one under a
    /// pop-up); sometimes a second finger on another in the same frame.
    void TouchAnything() {
        // The positions are noted before the first finger goes down, so both phases use the same
        // places even if the screen changes in between.
        const auto widgets = Widgets();
        if (widgets.empty()) return Send("run 1");
        std::vector<std::array<int, 4>> places{random.Pick(widgets).rect};
        if (random.Range(0, 2) == 0) places.push_back(random.Pick(widgets).rect);
        for (const char* phase : {"down", "up"}) {
            for (int finger = 0; finger < int(places.size()); ++finger) {
                const auto& [x, y, width, height] = places[finger];
                Send(fmt::format("touch {} {} {} {}", phase, x + width / 2, y + height / 2, finger));
            }
            Send("run 0.05");
        }
    }

    /// The phone ends the game in the middle of whatever it is doing, and the player starts it again.
    void KillAnywhere() {
        // The tap is chosen first and the game is killed up to 40 milliseconds into it, which can
        // fall in the middle of writing a save. The new launch then has to read what is left.
        const auto ids = Tappable();
        const std::string command = ids.empty() || random.Range(0, 3) == 0 ? "run 2" : "tap " + random.Pick(ids);
        KillDuring(command, std::chrono::microseconds(random.Range(0, 40'000)));
        Open();
        ExpectNoDamagedSave();
    }

    void ExpectNoDamagedSave() {
        // A file with the ending .bad stands for a save that the game could not use.
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
            EXPECT_NE(file.path().extension(), ".bad") << file.path();
    }

    void Touch(const char* phase, int finger) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated. With both draws in the call, one seed could give different touches under
        // different compilers.
        const int x = random.Range(0, ScreenWidth);
        Send(fmt::format("touch {} {} {} {}", phase, x, random.Range(0, ScreenHeight), finger));
    }

    void Step() {
        // Escape is listed twice to make it twice as likely as any other key.
        static const std::vector<std::string> Keys{"Escape", "Escape", "Up",        "Down",  "Left",
                                                   "Right",  "Space",  "LeftShift", "Enter", "Backspace"};
        // Chosen to upset text handling: accents, a lone space, markup, quotes and format signs,
        // bytes that are not valid UTF-8, and a long name.
        static const std::vector<std::string> Texts{"Zoë",      " ",        "<color=red>",
                                                    "\"\\{}%s", "\xff\xfe", "a very long name indeed"};
        // In seconds, forwards and backwards, from a few minutes to 400 days.
        static const std::vector<int> ClockJumps{400, 86'400, 3 * 86'400, 400 * 86'400, -400, -86'400, -400 * 86'400};
        // The width of each band below is its share of the steps: a single tap, from 12 up to 48
        // after the touches, is by far the most frequent.
        const int roll = random.Range(0, 100);
        if (random.Range(0, 250) == 0) {
            KillAnywhere();
        } else if (roll < 6) {
            TouchAnything();
        } else if (roll < 48) {
            TapSomething(1);
        } else if (roll < 58) {
            TapSomething(2);
        } else if (roll < 66) {
            for (const char* phase : {"down", "move", "up"}) {
                // An odd roll adds a second finger to the same gesture.
                for (int finger = 0; finger <= roll % 2; ++finger) Touch(phase, finger);
                Send("run 0.02");
            }
        } else if (roll < 76) {
            const std::string key = random.Pick(Keys);
            for (const std::string& command : {"key down " + key, std::string("run 0.3"), "key up " + key})
                Send(command);
        } else if (roll < 79) {
            Send("type " + random.Pick(Texts));
        } else if (roll < 81) {
            Send(fmt::format("tilt {}", random.Range(-1.0f, 1.0f)));
        } else if (roll < 84) {
            Send(fmt::format("clock {}", random.Pick(ClockJumps)));
        } else if (roll < 86) {
            for (const char* command : {"background", "run 600", "foreground"}) Send(command);
        } else if (roll < 87) {
            Send("shot " + (dataFolder / "shot.png").string());
        } else if (roll < 91 && Status().state == "GAMEPLAY") {
            // Reached only during a race. With the same roll anywhere else the step falls through
            // to the plain wait below.
            for (const char* command : {"autopilot on", "until PRE_COMPLETE,LEVELFAIL,PAUSED 90", "autopilot off"})
                Send(command);
        } else {
            Send("run 3.2");
        }
        Send(fmt::format("run {}", random.Range(0, 3) * 0.2));
    }

    /// Looks for the main menu as a sensible player would.
    bool FindWayHome() {
        for (int tries = 0; tries < 300; ++tries) {
            const auto ids = Tappable();
            if (std::ranges::count(ids, "menu.play") > 0) return true;
            // Searches from the end of the list, so of several ways out the last one listed is
            // taken.
            const auto exit = std::ranges::find_if(ids.rbegin(), ids.rend(), [](const std::string& id) {
                return id.ends_with(".close") || id.ends_with(".menu") || id.ends_with(".back") || id == "race.pause";
            });
            // Every fourth try taps something else, to break out of two screens that lead back to
            // each other.
            if (exit != ids.rend() && tries % 4 != 3) {
                Send("tap " + *exit);
            } else {
                TapSomething(1);
            }
            // The autopilot brings a race to its end, which may be the only way out of it.
            for (const char* command : {"autopilot on", "run 2", "autopilot off"}) Send(command);
        }
        return false;
    }

    Random random{std::uint64_t(Setting("KNEEDOWN_RANDOM_SEED", 1))};
    std::map<std::string, int> taps;
};

TEST_P(RandomPlayerJourney, MeetsNoFaultDeadEndOrDebt) {
    if (GetParam().gameData) WriteSave("GameData.json", GetParam().gameData);
    Open();
    std::map<std::string, int> states;
    int stepsWithNothingToTap = 0;
    for (int step = 1; step <= Setting("KNEEDOWN_RANDOM_STEPS", 1000); ++step) {
        Step();
        const GameStatus status = Status();
        ++states[status.state];
        SCOPED_TRACE(fmt::format("step {} in {}", step, status.state));
        ASSERT_EQ(status.faults, 0);
        // The smallest of the four stands for all: none may go below zero.
        ASSERT_GE(std::min({status.coins, status.fuel, status.passes, status.xp}), 0);
        // Any step with a tappable widget sets the count back to 0, so only an unbroken stretch
        // counts as a trap.
        stepsWithNothingToTap = Tappable().empty() ? stepsWithNothingToTap + 1 : 0;
        ASSERT_LT(stepsWithNothingToTap, MostStepsWithNothingToTap) << "nothing to tap";
        if (step % StepsBetweenWaysHome == 0) {
            ASSERT_TRUE(FindWayHome()) << "stuck in " << Status().state << " with "
                                       << ::testing::PrintToString(Tappable());
            if (random.Range(0, 4) == 0) {
                Kill();
                Open();
            }
        }
        // The check for damaged saves uses EXPECT, which lets the run go on. This stops it at the
        // step where that happened.
        ASSERT_FALSE(HasFailure());
    }
    ExpectNoDamagedSave();
    // A run that never raced or never saw the main menu would have proved little.
    EXPECT_TRUE(states.contains("GAMEPLAY") && states.contains("MAIN_MENU"));
    fmt::print("{} different controls tapped; steps by state: {}\n", taps.size(), ToJson(states));
}

// The two starts cover a new player on a small device and a rich one with 30 levels open on a
// large one.
INSTANTIATE_TEST_SUITE_P(From, RandomPlayerJourney,
                         ::testing::Values(Start{"NewPlayer", nullptr, "2048"},
                                           Start{"Veteran",
                                                 R"({"IsTutorial": false, "TutorialStepCount": 7, "TotalCoins": 300000,
                                               "TournamentPasses": 40, "NewModes": [{"gameMode": 1, "TotalLevelUnlocked": 30}]})",
                                                 "8192"}),
                         [](const auto& start) { return start.param.name; });

}  // namespace
}  // namespace kd
