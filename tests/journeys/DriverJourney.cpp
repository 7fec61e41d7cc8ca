/*
 * Checks the driver's command line itself: that a seed fixes the outcome of a race, that a race
 * can be asked for early, and that bad commands are refused without harm. The first test starts
 * processes of its own and compares their last answers, while the others talk to the one game they
 * launch.
 */
#include "platform/core/Files.h"
#include "support/Journey.h"

namespace kd {
namespace {

using DriverJourney = Journey;

TEST_F(DriverJourney, TheSameSeedGivesTheSameRaceWhetherOrNotItIsDrawnAndHeard) {
    // Each call gets a new folder and process, so no save carries over. The result is the answer
    // to the last command, "racers".
    const auto race = [this](const char* seed, bool watched) {
        const TempFolder folder;
        Process driver({Process::Built("kneedown-drive"), "--data-dir", folder.Path(), "--seed", seed, "--size",
                        "320x180", "--now", "2030-05-10 12:00:00"});
        const std::string look = watched ? "shot " + (folder / "shot.png").string() : "status";
        const std::string listen = watched ? "record " + (folder / "sound.wav").string() + " 5" : "run 5";
        std::string answer;
        for (const std::string& command :
             std::vector<std::string>{"run 3", "race Spain backward 11 1 25", "until CUTSCENE 20", look,
                                      "until GAMEPLAY 40", "autopilot on", listen, look, "run 20", "racers"}) {
            driver.WriteLine(command);
            answer = driver.ReadLine().value();
            EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << command << ": " << answer;
        }
        return answer;
    };
    const std::string first = race("7", false);
    EXPECT_EQ(race("7", true), first);
    // A game that ignored its seed would pass the line above but not this one.
    EXPECT_NE(race("8", false), first);
}

TEST_F(DriverJourney, ARaceMayBeAskedForWhileALowDeviceIsOnItsWayToTheMenu) {
    Launch({"--memory", "2048"});
    Do("race Japan forward 1 1 0");
    Do("until GAMEPLAY 40");
    EXPECT_EQ(Status().mode, "PRACTICE");
}

TEST_F(DriverJourney, ABadCommandFailsAndTheGameGoesOn) {
    Launch();
    for (const char* command :
         {"fly", "run", "run soon", "run -1", "until NOWHERE 1", "until GARAGE 0.5", "tap nothing.here",
          "key down Hyper", "race Atlantis forward 3 1 0", "shot /no/such/folder/shot.png"}) {
        EXPECT_FALSE(Try(command)["ok"].AsBool()) << command;
    }
    // The same process has answered the whole list by now, so this also shows it is still running.
    EXPECT_EQ(Status().faults, 0);
}

}  // namespace
}  // namespace kd
