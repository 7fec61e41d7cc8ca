/*
 * Plays events and loops and judges the samples they produce. `Audition` captures a short stretch
 * of one event with given parameters, and the tests look at its loudness or compare whole captures
 * with one another. Loops are read straight from their assets and checked where the end meets the
 * beginning.
 */
#include <set>

#include "content/sounds/SoundBank.h"
#include "presentation/audio/Sound_Events.h"
#include "support/SoundTest.h"

namespace kd {
namespace {

class SoundBankTest : public SoundTest {
protected:
    SoundBankTest() { sounds::DefineEvents(); }

    // Parameters are set before the start, so the capture holds no sound chosen by default values.
    // The immediate stop keeps a tail from running into the next audition.
    Heard Audition(const EventReference& event, const std::map<std::string, float>& parameters) {
        EventInstance instance = Audio::CreateInstance(event);
        for (const auto& [name, value] : parameters) instance.SetParameter(name, value);
        instance.Start();
        Audio::StartCapture();
        RunFor(0.6f);
        instance.Stop(StopMode::Immediate);
        return {Audio::TakeCapture()};
    }
};

TEST_F(SoundBankTest, EveryEventIsHeardAndStaysBelowFullScale) {
    using namespace sounds;
    std::vector<EventReference> events{"event:/UI/Garage",
                                       "event:/UI/Settings",
                                       "event:/UI/Store",
                                       OpponentEngine,
                                       Boost,
                                       KneeSparks,
                                       KnockoutTick,
                                       Podium,
                                       TrackMusic,
                                       BirdsAmbience,
                                       SeaAmbience,
                                       WindAmbience,
                                       CityAmbience};
    // A field is either one event or a container of them; the choice is made at compile time,
    // because neither branch would compile for the other kind.
    const auto add = [&](const auto& field) {
        if constexpr (std::is_convertible_v<decltype(field), EventReference>) {
            events.push_back(field);
        } else {
            events.insert(events.end(), field.begin(), field.end());
        }
    };
    Shared<Sound_Events>().VisitFields([&](const auto&... fields) { (add(fields), ...); });

    for (const EventReference& event : events) {
        // The same three parameters are offered to each event, whichever of them it uses.
        const Heard heard = Audition(event, {{"Speed", 1}, {"Track", 1}, {"Position", 1}});
        EXPECT_THAT(heard.Peak(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.9f))) << event;
    }
    EXPECT_EQ(Shared<Sound_Events>().CinematicVoiceOver.size(), 10u);
}

TEST_F(SoundBankTest, ParametersChooseBetweenDifferentSounds) {
    struct Case {
        EventReference event;
        std::string parameter;
        int first, last;
        std::size_t sounds;
    };
    // The last number is how many different sounds the range must give: the ten values of "Track"
    // share three, while each "Material" and each "Position" has its own.
    const Case cases[] = {{Shared<Sound_Events>().SurfaceSound, "Material", 0, 3, 4},
                          {sounds::TrackMusic, "Track", 1, 10, 3},
                          {sounds::Podium, "Position", 1, 3, 3}};
    for (const Case& choice : cases) {
        std::set<std::vector<std::int16_t>> different;
        for (int value = choice.first; value <= choice.last; ++value) {
            const Heard heard = Audition(choice.event, {{"Speed", 1}, {choice.parameter, float(value)}});
            EXPECT_GT(heard.Peak(), 0.02f) << choice.parameter << value;
            // Captures are compared sample by sample, so two values count as one sound only if
            // their output is identical.
            different.insert(heard.pcm.samples);
        }
        EXPECT_EQ(different.size(), choice.sounds) << choice.parameter;
    }
}

TEST_F(SoundBankTest, LoopsHaveNoSeam) {
    for (const std::string name : {"engine_1500", "engine_3000",   "engine_5400",
                                   "engine_8400", "engine_12000",  "wind",
                                   "tarmac",      "grass",         "gravel",
                                   "kerb",        "squeal",        "sparks",
                                   "tick",        "crowd",         "birds",
                                   "sea",         "gusts",         "city",
                                   "music_menu",  "music_redline", "music_slipstream",
                                   "music_apex"}) {
        const Pcm loop = AudioClip::FromAsset("sounds/" + name + ".wav")->Samples();
        const auto stepIn = [&](std::vector<std::int16_t> samples) {
            return Heard{{loop.sampleRate, loop.channels, std::move(samples)}}.LargestStep();
        };
        const auto begin = loop.samples.begin();
        const auto end = loop.samples.end();
        // Compares the first sample with the same channel of the last frame. The subtraction is
        // done in `int`, so even opposite extremes do not overflow.
        const float seam = float(std::abs(*begin - *(end - loop.channels))) / INT16_MAX;
        // The jump at the seam may be as large as the largest step near either end. If those are
        // 0.02 and 0.05, a seam of 0.04 passes and one of 0.06 would be heard as a click.
        EXPECT_LE(seam, std::max(stepIn({begin, begin + 400}), stepIn({end - 400, end}))) << name;
    }
}

}  // namespace
}  // namespace kd
