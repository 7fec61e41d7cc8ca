#include "platform/core/Files.h"
#include "support/Journey.h"
#include "support/SoundTest.h"

namespace kd {
namespace {

// Root mean squares. The ambience alone stays under the first.
constexpr float Loud = 0.02f;
constexpr float Silent = 0.0001f;

class SoundJourney : public Journey {
protected:
    /// The loudness of the next seconds, whose peak must stay under `ceiling`.
    float Hear(float seconds, float ceiling = 0.9f) {
        const auto file = dataFolder / "heard.wav";
        Do(fmt::format("record {} {}", file.string(), seconds));
        const Heard heard{DecodeWav(ReadFile(file).value()).value()};
        EXPECT_LT(heard.Peak(), ceiling);
        return heard.Loudness();
    }
};

TEST_F(SoundJourney, EveryPhaseOfARaceIsHeardButThePauseAndNoneClips) {
    Launch();
    Do("race Italy forward 11 1 0");
    Do("until CUTSCENE 10");
    EXPECT_GT(Hear(2), Loud) << "the announcer";
    Tap("intro.skip");
    Do("until COUNT_DOWN 5");
    Do("autopilot on");
    EXPECT_GT(Hear(10), Loud) << "the lights and the start";

    Tap("race.pause");
    Do("run 1");
    EXPECT_LT(Hear(0.5f), Silent);
    Tap("pause.resume");
    EXPECT_GT(Hear(1), Loud);

    Do("until PRE_COMPLETE 300");
    EXPECT_GT(Hear(3), Loud) << "the jingle";
    FinishAd();
    Do("until LEVELCOMPLETE_PODIUM 10");
    Do("run 10");
    EXPECT_GT(Hear(2), Loud) << "the crowd";

    // The menu's screens show their saved choices as it opens; that is no tap, and no volley of clicks.
    Tap("complete.menu");
    EXPECT_GT(Hear(1, 0.5f), Loud) << "the menu's music";
}

TEST_F(SoundJourney, TheAdAfterAWonCareerRaceHoldsItStillAndSilentAndThePodiumFollowsIt) {
    Launch();
    Do("until GAMEPLAY 60");
    Do("await race.throttle 5");
    Do("hold race.throttle 0.5");
    Do("autopilot on");
    Do("until PRE_COMPLETE 300");
    Do("await ad.close 5");
    const auto where = [this] {
        std::vector<Vec3> places;
        for (const SeenRacer& racer : Racers()) places.push_back(racer.position);
        return places;
    };
    const std::vector<Vec3> before = where();
    EXPECT_LT(Hear(2), Silent);
    Do("run 10");
    EXPECT_EQ(where(), before);
    EXPECT_EQ(Status().state, "PRE_COMPLETE") << "the results wait for the player";

    Tap("ad.close");
    EXPECT_GT(Hear(1), Loud);
    Do("until LEVELCOMPLETE_PODIUM 10");
    EXPECT_NE(where(), before);
    EXPECT_EQ(Status().unlocked, 2);
}

}  // namespace
}  // namespace kd
