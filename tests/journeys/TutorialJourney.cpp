/*
 * Drives the game by text commands through a new player's first race, once for each way of
 * steering, and through a change of controls made in the pause. The helpers judge the bike by its
 * positions alone: a turn is the signed angle between a short stretch travelled before the
 * steering and one travelled after it. What a launch should find is written to the save first, and
 * what the game kept is read from the saves at the end.
 */
#include <set>

#include "support/Journey.h"

namespace kd {
namespace {

using testing::HasSubstr;

// One case of the tutorial journey: the two numbers go into the save, `mode` picks the gesture in
// TurnRightIn, and `steeringAdvice` is only a part of the text expected on the screen.
struct Rider {
    std::string name, mode;
    int savedControls, savedThrottle;
    std::string steeringAdvice;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes.
void PrintTo(const Rider& rider, std::ostream* out) {
    *out << rider.name;
}

class RidingJourney : public Journey {
protected:
    JsonValue Player() {
        for (const JsonValue& racer : Do("racers")["racers"].Items()) {
            if (racer["player"].AsBool()) return racer;
        }
        throw std::runtime_error("The player is not in the race");
    }
    Vec3 Position() { return FromJson<Vec3>(Player()["position"]); }
    // The straight line from start to end, not the length of the path. A standing bike gives zero,
    // which has no direction, so TurnBy needs a moving one.
    Vec3 Travel(float seconds) {
        const Vec3 from = Position();
        Do(fmt::format("run {}", seconds));
        return Position() - from;
    }
    /// The degrees by which the bike turns to the right between the two commands.
    float TurnBy(const std::vector<std::string>& commands, const std::string& release) {
        // The heading before the turn has to be measured before the first command steers.
        const Vec3 before = Travel(0.1f);
        for (const std::string& command : commands) Do(command);
        Do("run 0.4");
        // Released before the second measurement, which then shows the heading reached and leaves
        // no input behind for the next step.
        Do(release);
        return SignedAngle(before, Travel(0.1f), WorldUp);
    }
    /// A turn to the right with what the mode has on the screen or in the hand.
    float TurnRightIn(const std::string& mode) {
        if (mode == "tilt") return TurnBy({"tilt 0.6"}, "tilt 0");
        if (mode == "swipe")
            return TurnBy({"touch down 200 500 1", "run 0.05", "touch move 300 500 1"}, "touch up 300 500 1");
        // Every other mode falls through to the arrow key below.
        if (mode == "tap") return TurnBy({"touch down 248 624 1"}, "touch up 248 624 1");
        return TurnBy({"key down Right"}, "key up Right");
    }
};

class TutorialJourney : public RidingJourney, public testing::WithParamInterface<Rider> {};

TEST_P(TutorialJourney, ANewPlayerIsLedFromTheGridToTheResultAndOnToTheMenu) {
    const Rider& rider = GetParam();
    // The doubled braces are fmt's escapes: the tilt rider's save reads
    // {"savedControls":1,"savedThrottle":0,"Fuel":10}.
    WriteSave("GameSaveData.json", fmt::format(R"({{"savedControls":{},"savedThrottle":{},"Fuel":10}})",
                                               rider.savedControls, rider.savedThrottle));
    Launch();
    // Gives up after 60 rounds of half a second, 30 seconds in all; it is the checks after the
    // loop that fail then.
    for (int wait = 0; wait < 60 && !CanTap("race.throttle"); ++wait) {
        FinishAd();
        Do("run 0.5");
    }
    EXPECT_THAT(TextOf("tutorial.advice"), HasSubstr("UP or W"));
    Do("run 6");
    ASSERT_EQ(Status().state, "GAMEPLAY") << "the countdown waits for the throttle";

    // Held down until the steering has been checked, so the bike is under way for both turns.
    Do("key down Up");
    Do("until COUNT_DOWN 1");
    EXPECT_EQ(TextOf("tutorial.advice"), "");
    Do("until GAMEPLAY 8");
    Do("run 2.3");
    EXPECT_THAT(TextOf("tutorial.advice"), HasSubstr(rider.steeringAdvice));
    EXPECT_GT(FromJson<float>(Player()["speed"]), 20);
    EXPECT_GT(TurnRightIn(rider.mode), 3);
    // A turn to the left counts as negative.
    EXPECT_LT(TurnBy({"key down A"}, "key up A"), -1) << "the keys steer in every mode";

    Do("key up Up");
    Do("autopilot on");
    // Sampled once a second; the set drops repeats, and the superset check lets other titles and
    // the empty one pass.
    std::set<std::string> titles;
    for (int second = 0; second < 20; ++second) {
        titles.insert(TextOf("tutorial.title"));
        Do("run 1");
    }
    EXPECT_THAT(titles, testing::IsSupersetOf({"SLOW DOWN IN TIME", "GO FASTER"}));
    EXPECT_EQ(TextOf("tutorial.title"), "") << "the road is left clear";
    EXPECT_EQ(FromJson<int>(ReadSave("GameData.json")["TutorialStepCount"]), rider.mode == "tap" ? 4 : 2);

    Do("until PRE_COMPLETE 200");
    Do("await ad.close 5");
    FinishAd();
    Do("until LEVELCOMPLETE_PODIUM 10");
    Tap("complete.menu");
    Do("until MAIN_MENU,LEVEL_SELECTION,DAILY_REWARD 20");
    EXPECT_EQ(Status().unlocked, 2);
}

// The names become part of the test names, so they must differ and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachMode, TutorialJourney,
                         testing::Values(Rider{"Buttons", "tap", 0, 0, "arrow buttons"},
                                         Rider{"Tilt", "tilt", 1, 0, "Tilt"},
                                         Rider{"SwipeWithAutomaticThrottle", "swipe", 2, 1, "Swipe"},
                                         Rider{"Keyboard", "pc_keyboard", 3, 0, "On the keyboard"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RidingJourney, ControlsThatAreChangedInThePauseSteerAtOnceAndAreKept) {
    Launch();
    Do("race 0 forward 1 1 0");
    Tap("intro.skip");
    Do("until GAMEPLAY 10");
    Do("hold race.throttle 2");

    Do("key down Escape");
    Do("key up Escape");
    Do("until PAUSED 1");
    // Three seconds of running must not move the bike at all, hence the exact comparison.
    EXPECT_EQ(Travel(3), Vec3(0));
    Tap("pause.swipe");
    Do("tap pause.resume");
    Do("until GAMEPLAY 1");
    EXPECT_FALSE(CanTap("race.left"));
    EXPECT_GT(TurnRightIn("swipe"), 3);

    // Both saves are read after a second launch, so the choice must also survive a start. 2 is the
    // number the swipe rider above begins with.
    Launch();
    EXPECT_EQ(FromJson<int>(ReadSave("GameSaveData.json")["savedControls"]), 2);
    EXPECT_EQ(FromJson<int>(ReadSave("GameData.json")["ControlSetting"]["ControlMode"]), 2);
}

}  // namespace
}  // namespace kd
