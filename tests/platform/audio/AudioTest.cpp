/*
 * Plays generated cosine tones through the audio system, captures the mix and measures how
 * strongly each frequency comes through. Tone makes the samples, ToneEvent wraps them in an event,
 * and Started defines and starts it; the tests then step frames and check what was recorded.
 * Several checks divide one recording by an earlier one, so they do not depend on the absolute
 * level of the mix.
 */
#include <cstdlib>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/EventEmitter.h"
#include "support/SoundTest.h"

namespace kd {
namespace {

// A whole number of hertz fits whole cycles into the one second of samples, so the clip loops
// without a jump. The cosine starts at its peak, which makes an abrupt start easy to detect.
Pcm Tone(float hertz) {
    Pcm pcm;
    for (int i = 0; i < pcm.sampleRate; ++i) {
        // Four such tones at full volume add up to at most 24000, still below the 16-bit limit of
        // 32767.
        pcm.samples.push_back(std::int16_t(6000 * std::cos(2 * std::numbers::pi * hertz * i / pcm.sampleRate)));
    }
    return pcm;
}

/// An event of one second of a tone.
SoundEvent ToneEvent(std::string path, float hertz, std::string bus = "bus:/", bool loop = true) {
    return {std::move(path), std::move(bus), {{AudioClip::FromSamples(Tone(hertz))}}, loop};
}

// Define comes first because CreateInstance is given just the path. The returned handle may be
// dropped: a test below ignores three of them and still expects to hear the loops.
EventInstance Started(const SoundEvent& event) {
    Audio::Define(event);
    EventInstance instance = Audio::CreateInstance(event.path);
    instance.Start();
    return instance;
}

using AudioTest = SoundTest;

// Two runs of 30 frames use up the one-second sound at 60 frames a second, so it still plays after
// them and has ended 2 frames later. The 100 paused frames between them do not count.
TEST_F(AudioTest, ASoundEndsInTheSameFrameOnEveryOutputAndWaitsOutAPause) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const auto output : {SoundOutput::None, SoundOutput::Memory, SoundOutput::Speakers}) {
        options.device.soundOutput = output;
        Restart();
        Audio::StartCapture();
        Time::SetScale(0);
        const EventInstance instance = Started(ToneEvent("event:/Once", 400, "bus:/", false));
        Frames(30);
        Audio::PauseAllEvents(true);
        Frames(100);
        Audio::PauseAllEvents(false);
        Frames(30);
        EXPECT_TRUE(instance.IsPlaying());
        Frames(2);
        EXPECT_FALSE(instance.IsPlaying());
        // The capture includes the pause: 30 + 100 + 30 + 2 = 162 frames, about 2.7 s. The other
        // two outputs are expected to capture nothing.
        EXPECT_NEAR(Audio::TakeCapture().Seconds(), output == SoundOutput::Memory ? 162 * FrameTime : 0, 0.001);
    }
}

TEST_F(AudioTest, AMissingDeviceEventOrFileIsLoggedOnceAndTheGameGoesOn) {
    // OpenAL reads its settings once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in a child process and answers through the exit code: the count of logged messages, so
    // 1 means logged once, or 99 if the instance was not playing.
    const auto playWithoutDevice = [&] {
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        options.device.soundOutput = SoundOutput::Speakers;
        Restart();
        const EventInstance instance = Started(ToneEvent("event:/Loop", 400));
        Frames(5);
        // _Exit runs no destructors, so the folder has to be removed by hand before it.
        std::filesystem::remove_all(dataFolder.Path());
        std::_Exit(instance.IsPlaying() ? Logged("No sound device") : 99);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(1), "");

    Audio::Define({.path = "event:/Lost", .layers = {{AudioClip::FromAsset("sounds/lost.wav")}}, .loop = true});
    for (const char* event : {"event:/Unknown", "event:/Unknown", "event:/Lost", "event:/Lost"})
        Audio::PlayOneShot(event);
    EXPECT_EQ(Record().Peak(), 0);
    EXPECT_EQ(Logged("event:/Unknown"), 1);
    EXPECT_EQ(Logged("sounds/lost.wav"), 1);
}

TEST_F(AudioTest, EachControlGovernsOnlyItsOwnSounds) {
    constexpr std::array<float, 4> Tones{400, 600, 800, 1000};
    Started(ToneEvent("event:/A", Tones[0], "bus:/Music"));
    Started(ToneEvent("event:/B", Tones[1], "bus:/Music/Menu"));
    // The name begins with "bus:/Music" but is not beneath that bus, so matching by bare prefix
    // would fail the bus cases.
    Started(ToneEvent("event:/C", Tones[2], "bus:/MusicBox"));
    auto& plain = Spawn<AudioSource>([&](AudioSource& source) {
        // A 500 Hz clip at pitch 2 is heard at 1000 Hz, the fourth of Tones.
        source.clip = AudioClip::FromSamples(Tone(Tones[3] / 2));
        source.pitch = 2;
        source.loop = source.playOnStart = true;
    });
    const Heard all = Record();
    // These strengths are divisors below, so a tone that is barely there must stop the test here.
    for (const float tone : Tones) ASSERT_GT(all.Strength(tone), 0.05f);

    Bus music = Audio::GetBus("bus:/Music");
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        // The expected fraction of the normal strength, in the order of Tones. Empty braces fill
        // it with zeros, which means silence.
        std::array<float, 4> shares;
    };
    const Case cases[] = {
        {"bus volume", [&](bool on) { music.SetVolume(on ? 0.5f : 1); }, {0.5f, 0.5f, 1, 1}},
        {"bus mute", [&](bool on) { music.SetMute(on); }, {0, 0, 1, 1}},
        {"bus pause", [](bool on) { Audio::GetBus("bus:/Music/Menu").SetPaused(on); }, {1, 0, 1, 1}},
        {"master", [](bool on) { Audio::GetBus("bus:/").SetVolume(on ? 0.25f : 1); }, {0.25f, 0.25f, 0.25f, 0.25f}},
        {"listener volume", [](bool on) { Audio::SetListenerVolume(on ? 0 : 1); }, {1, 1, 1, 0}},
        {"listener pause", Audio::SetListenerPaused, {1, 1, 1, 0}},
        {"listener ignored",
         [&](bool on) {
             plain.ignoresListener = on;
             Audio::SetListenerPaused(on);
             Audio::SetListenerVolume(on ? 0 : 1);
         },
         {1, 1, 1, 1}},
        {"pause", Audio::PauseAllEvents, {}},
        {"suspension", Audio::SuspendMixer, {}},
        {"background", [&](bool on) { engine->SetPaused(on); }, {}},
        {"cover", App::Cover, {}},
    };
    for (const Case& control : cases) {
        control.set(true);
        const Heard heard = Record();
        // Undone before the next case, which is compared with the same undisturbed recording.
        control.set(false);
        for (std::size_t i = 0; i < Tones.size(); ++i) {
            EXPECT_NEAR(heard.Strength(Tones[i]) / all.Strength(Tones[i]), control.shares[i], 0.02)
                << control.name << i;
        }
    }
}

TEST_F(AudioTest, JoiningPausingAndStoppingDoNotClick) {
    EventInstance instance = Started(ToneEvent("event:/Hum", 60));
    Frames(7);
    Audio::StartCapture();
    for (const bool paused : {false, true, false}) {
        instance.SetPaused(paused);
        Frames(20);
    }
    instance.Stop(StopMode::Immediate);
    Frames(20);
    const Heard heard{Audio::TakeCapture()};
    EXPECT_GT(heard.Peak(), 0.05f);
    // A 60 Hz tone at 48000 samples a second moves by less than a hundredth of its peak between
    // samples, so a twentieth leaves room for fades but not for a sudden cut.
    EXPECT_LT(heard.LargestStep(), heard.Peak() / 20);
}

TEST_F(AudioTest, AOneShotAskedForAgainInTheSameFrameIsHeardOnceAtTheLoudestVolume) {
    // Ten cycles to a frame, so that shots a frame apart are in phase and add up.
    Audio::Define(ToneEvent("event:/Click", 600, "bus:/", false));
    const auto heard = [&](std::initializer_list<float> volumes, int framesApart = 0, Vec3 elsewhere = Vec3(0)) {
        Frames(1);
        for (const float volume : volumes) {
            Audio::PlayOneShot("event:/Click", elsewhere, volume);
            // Just the first shot is placed elsewhere; later ones are at the origin.
            elsewhere = Vec3(0);
            Frames(framesApart);
        }
        const float strength = Record().Strength(600);
        // Longer than the one-second sound, so that nothing is left over in the next measurement.
        Frames(70);
        return strength;
    };
    const float once = heard({0.5f});
    ASSERT_GT(once, 0.02f);
    EXPECT_NEAR(heard({0.5f, 0.5f, 0.5f, 0.5f, 0.5f}) / once, 1, 0.05f);
    EXPECT_NEAR(heard({0.25f, 0.5f, 0.1f}) / once, 1, 0.05f);
    EXPECT_NEAR(heard({0.5f, 0.5f}, 1) / once, 2, 0.1f) << "a frame later, it is another sound";
    EXPECT_NEAR(heard({0.5f, 0.5f}, 0, {3, 0, 0}) / once, 2, 0.1f) << "so is one at another place";
}

TEST_F(AudioTest, AnEmitterIsHeardFromItsSideFadesWithDistanceAndEndsWithItsObject) {
    SoundEvent event = ToneEvent("event:/Near", 400);
    event.range = {10, 100};
    Audio::Define(event);
    SceneObject& ears = Spawn<AudioListener>().Object();
    SceneObject& object = NewObject("Emitter");
    object.Add<EventEmitter>(event.path).Play();

    object.SetPosition({10, 0, 0});
    const Heard near = Record();
    EXPECT_GT(near.Loudness(1), 3 * near.Loudness(0));
    ears.SetEulerAngles({0, 180, 0});
    object.SetPosition({40, 0, 0});
    // Full volume reaches to 10 and then fades as 10 / distance, so 40 gives 0.25. The ears have
    // turned round, which moves the sound from channel 1 to channel 0.
    EXPECT_NEAR(Record().Loudness(0) / near.Loudness(1), 0.25, 0.03);
    object.SetPosition({100, 0, 0});
    EXPECT_EQ(Record().Peak(), 0);

    // Back within full volume, so that the silence comes from the destruction and not from
    // distance.
    object.SetPosition({1, 0, 0});
    object.Destroy();
    EXPECT_EQ(Record().Peak(), 0);
}

TEST(WavTest, ReadsBackWhatItWroteAndSurvivesEveryTruncation) {
    const Pcm pcm{22050, 2, {1, -2, 32767, -32768}};
    const std::string bytes = EncodeWav(pcm);
    EXPECT_EQ(DecodeWav(bytes)->samples, pcm.samples);
    EXPECT_FLOAT_EQ(*WavSeconds(bytes.substr(0, 44)), 2.0f / 22050);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto cut = DecodeWav(bytes.substr(0, size));
        // The header takes 44 bytes and a stereo frame 4. A cut at 49 bytes leaves 5 of data,
        // hence one whole frame, 2 samples; below 44 nothing is decoded.
        EXPECT_EQ(cut ? int(cut->samples.size()) : -1, size < 44 ? -1 : int(size - 44) / 4 * 2);
    }
}

}  // namespace
}  // namespace kd
