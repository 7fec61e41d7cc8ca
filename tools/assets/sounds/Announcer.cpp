/*
 * Turns written lines into loudspeaker announcements. For each line, Speak runs the flite program,
 * which writes a WAV file at the path that the studio gives for the recording's name, and decodes
 * it. Resampled makes a Signal of it, OverLoudspeakers colours that, and the studio saves the
 * result under the same name.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/Wav.h"
#include "sounds/Studio.h"

namespace kd::synth {
namespace {

struct Line {
    // Follows "voice_" in the recording's name, as in "voice_italy".
    const char* name;
    /// Spelt as it should sound.
    const char* words;
};

constexpr Line Lines[] = {
    {"southkorea", "Welcome to Hah nool Harbor Circuit, South Korea!"},
    {"india", "Welcome to Amber Dunes Raceway, India!"},
    {"italy", "Welcome to Coal lay day Chee pressy, Italy!"},
    {"japan", "Welcome to Moe me gee Ridge, Japan!"},
    {"france", "Welcome to Val La vond, France!"},
    {"dubai", "Welcome to Mirage Marina Circuit, Do bye!"},
    {"unitedstate", "Welcome to Red Mesa Speedway, in the United States!"},
    {"brazil", "Welcome to Costa Esmeralda, Brazil!"},
    {"unitedkingdom", "Welcome to Ravens moor Park, in the United Kingdom!"},
    {"spain", "Welcome to Los Mo lee nose, Spain!"},
    {"knockout", "It's a knockout! When the clock runs down, the last rider is out!"},
    {"duel", "Two riders, one winner. Let the duel begin!"},
};

Pcm Speak(const std::string& flite, const std::string& words, const std::filesystem::path& file) {
    // The words stand in double quotes for the shell, so the apostrophe in "It's" passes, but a
    // line must hold no double quote itself.
    const std::string command =
        '"' + flite + "\" -voice rms --setf duration_stretch=0.92 -t \"" + words + "\" -o \"" + file.string() + '"';
    std::ostringstream bytes;
    // After a failed command the file is not read, so a recording left there earlier cannot pass
    // for new speech.
    if (std::system(command.c_str()) == 0) bytes << std::ifstream(file, std::ios::binary).rdbuf();
    const auto speech = DecodeWav(bytes.str());
    if (!speech || speech->samples.empty()) throw std::runtime_error("No speech came from: " + command);
    return *speech;
}

Signal Resampled(const Pcm& pcm) {
    // Needs at least one sample, or the subtraction would wrap round; Speak throws on empty
    // speech.
    const std::size_t last = pcm.samples.size() - 1;
    return Signal::Of(pcm.Seconds(), [&](double t) {
        const double place = t * pcm.sampleRate;
        const std::size_t i = std::min(std::size_t(place), last);
        // Interpolates between neighbours, taking the speech as one channel: at 8000 Hz, 0.0001
        // seconds is place 0.8, which gives 0.2 of sample 0 and 0.8 of sample 1. Past the end both
        // indices are `last`, and the value holds.
        return std::lerp(double(pcm.samples[i]), double(pcm.samples[std::min(i + 1, last)]), place - double(i));
    });
}

/// The circuit's loudspeakers, and their echo off the grandstand.
Signal OverLoudspeakers(Signal voice) {
    voice.Filter(Band::High, 140).Resonate(2600, 1, 1.2).Drive(2.2).Filter(Band::Low, 6500).Filter(Band::Low, 7500);
    return voice.Echo(0.19, 0.16).Reverb(0.7, 0.15, 1.5);
}

}  // namespace

void RecordAnnouncer(const Studio& studio, const std::string& flite) {
    for (const Line& line : Lines) {
        const std::string name = std::string("voice_") + line.name;
        studio.Save(name, OverLoudspeakers(Resampled(Speak(flite, line.words, studio.PathOf(name)))));
    }
}

}  // namespace kd::synth
