/*
 * Builds the notes and drums from which the other sounds are composed, and plays tunes written as
 * text. Pitched instruments shape saws or sines with a moving filter and an envelope, while drums
 * mix falling sines with bursts of noise. Play reads the text, turns names into note numbers and
 * fetches each note through NoteOf, which keeps what it has made. Many notes last longer than
 * asked, so neighbours overlap in a tune.
 */
#include "sounds/Instruments.h"

#include <map>
#include <sstream>

namespace kd::synth {
namespace {

/// Saws a little out of tune with each other, with a vibrato that sets in as the note is held.
Signal Ensemble(double hertz, double seconds, double spread, double vibrato) {
    // The upper saw is detuned further than the lower, so the two beat against the middle one at
    // different rates: with a spread of 0.003 at 440 Hz, about 1.7 and 1.3 times a second.
    Signal sum;
    for (const double detune : {1 - spread, 1.0, 1 + 1.3 * spread}) {
        const Shape pitch = [=](double t) {
            // The vibrato reaches its full depth after a third of a second, so short notes hardly
            // waver.
            return hertz * detune * (1 + vibrato * std::min(1.0, 3 * t) * std::sin(float(Tau * 5.5 * t)));
        };
        // The weights add up to 1. The exact comparison holds because the middle factor is the
        // literal 1.0; it needs a spread other than 0.
        sum.Add(Signal::Saw(seconds, pitch), 0, detune == 1 ? 0.5 : 0.25);
    }
    return sum;
}

/// Tunes repeat their notes many times over.
const Signal& NoteOf(Instrument instrument, int note, double seconds) {
    static std::map<Instrument, std::map<std::pair<int, double>, Signal>> played;
    // Inserts an empty signal only if this note and length are new to the instrument. A map's
    // entries stay in place as others are added, so references returned earlier remain good.
    const auto [entry, isNew] = played[instrument].try_emplace({note, seconds});
    if (isNew) entry->second = instrument(Hertz(note), seconds);
    return entry->second;
}

}  // namespace

Signal Bell(double hertz, double seconds) {
    const Shape wave = [=](double t) {
        // A sine at three times the pitch bends the phase, and its depth dies away: from 1.3 at
        // the start to about 0.14 after a quarter of a second. The strike is bright and the ring
        // nearly pure.
        return std::sin(Tau * hertz * t + 1.3 * std::exp(-9 * t) * std::sin(Tau * 3 * hertz * t));
    };
    return Signal::Of(seconds + 0.35, wave).Strike(0.002, 0.1 + seconds / 3);
}

Signal Beep(double hertz, double seconds) {
    return Signal::Sine(seconds, Steady(hertz)).Drive(2.5).Fade(0.004, 0.04);
}

Signal Brass(double hertz, double seconds) {
    const Shape lips = [=](double t) {
        // The filter opens within 0.05 seconds and then closes partly: for 440 Hz it goes from 440
        // to about 3400 and settles towards 2360.
        return hertz + 3200 * std::min(1.0, t / 0.05) * (0.6 + 0.4 * std::exp(-4 * t));
    };
    return Ensemble(hertz, seconds + 0.05, 0.003, 0.004).Sweep(Band::Low, lips, 1).Fade(0.015, 0.05 + seconds / 4);
}

Signal Lead(double hertz, double seconds) {
    return Ensemble(hertz, seconds + 0.03, 0.005, 0.007)
        .Sweep(Band::Low, Glide(6500, 3200, 0.3), 1.1)
        .Times(Glide(1, 0.7, 0.3))
        .Fade(0.006, 0.06);
}

Signal Pluck(double hertz, double seconds) {
    return Signal::Saw(seconds + 0.15, Steady(hertz))
        .Sweep(Band::Low, Glide(5500, 1.5 * hertz, 0.14), 1.6)
        .Strike(0.002, 0.05 + seconds / 2);
}

Signal Pad(double hertz, double seconds) {
    // The fade out begins 0.1 seconds before the nominal end and runs past it, so that successive
    // chords melt together.
    return Ensemble(hertz, seconds + 0.25, 0.006, 0.001).Filter(Band::Low, 1600).Fade(0.15, 0.35);
}

Signal Bass(double hertz, double seconds) {
    return Signal::Saw(seconds, Steady(hertz))
        .Sweep(Band::Low, Glide(1900, 420, 0.15), 1.5)
        .Add(Signal::Sine(seconds, Steady(hertz)), 0, -0.5)
        .Drive(1.4)
        .Fade(0.003, 0.025);
}

Signal Guitar(double hertz, double seconds) {
    // The fifth and the octave are slightly off 1.5 and 2, which makes the chord beat slowly. They
    // are added before Drive, so the distortion works on the chord as a whole.
    return Signal::Saw(seconds, Steady(hertz))
        .Add(Signal::Saw(seconds, Steady(1.498 * hertz)))
        .Add(Signal::Saw(seconds, Steady(2.005 * hertz)), 0, 0.5)
        .Sweep(Band::Low, Glide(2500, 600, 2 * seconds))
        .Drive(9)
        .Filter(Band::Low, 3600, 1.1)
        .Filter(Band::High, 130)
        .Strike(0.003, 1.5 * seconds);
}

Signal Thump(double hertz, double seconds) {
    return Signal::Sine(seconds, Glide(3 * hertz, hertz, 0.07)).Strike(0.001, seconds / 3);
}

Signal Tap(double hertz, double seconds, unsigned seed) {
    // Normalizing last evens out what the filter and the envelope leave, so a caller's gain means
    // much the same for each tap.
    return Signal::Noise(seconds, seed).Filter(Band::Middle, hertz, 1.5).Strike(0.0005, seconds / 4).Normalize();
}

Signal Kick() {
    return Thump(52, 0.28).Add(Tap(2500, 0.012), 0, 0.3).Drive(1.6);
}

Signal Snare() {
    Signal wires = Signal::Noise(0.24, 2).Filter(Band::High, 1100).Filter(Band::Low, 9000).Strike(0.001, 0.06);
    return wires.Add(Thump(185, 0.12), 0, 0.6).Drive(1.5);
}

Signal Cymbal(double seconds) {
    return Signal::Noise(seconds, 3).Filter(Band::High, 6000).Filter(Band::Low, 13000).Strike(0.001, seconds / 4);
}

Signal Clang(double hertz, double seconds, unsigned seed) {
    Dice dice(seed);
    Signal metal = Tap(3 * hertz, 0.02, seed);
    for (int partial = 1; partial <= 6; ++partial) {
        // Each partial strays by up to 0.4 of the base pitch: at 400 Hz the second lies between
        // 640 and 960. Higher ones also die sooner.
        const double pitch = hertz * (partial + dice.Between(-0.4, 0.4));
        metal.Add(Signal::Sine(seconds, Steady(pitch)).Strike(0.001, seconds / (3 + partial)), 0, 0.4);
    }
    return metal.Normalize();
}

Signal Whoosh(double seconds, double fromHertz, double toHertz) {
    // Rises by equal ratios in equal times: from 400 to 3500 Hz it passes about 1183 halfway. Both
    // pitches must be above 0.
    const Shape centre = [=](double t) { return fromHertz * std::pow(toHertz / fromHertz, t / seconds); };
    return Signal::Noise(seconds, 4).Sweep(Band::Middle, centre, 2).Fade(0.4 * seconds, 0.6 * seconds).Normalize();
}

int NoteNumber(std::string_view name) {
    constexpr std::string_view Scale = "C D EF G A B";
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    // The spaces in Scale stand for the black keys, so a letter's position is its semitone. "Bb3"
    // gives 48 + 11 - 1 = 58. The octave is a single digit at the end.
    return 12 * (name.back() - '0' + 1) + int(Scale.find(name.front())) + accidental;
}

double Hertz(int note) {
    return 440 * std::exp2((note - 69) / 12.0);
}

Signal Play(Instrument instrument, std::string_view notes, double step, int transpose) {
    Signal played;
    int at = 0;
    std::istringstream words{std::string(notes)};
    for (std::string word; words >> word;) {
        // A word without a colon is read as a number from its first character, so "C4" alone makes
        // stoi throw.
        const std::size_t colon = word.find(':');
        const int steps = std::stoi(word.substr(colon + 1));
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name != "-") played.Add(NoteOf(instrument, NoteNumber(name) + transpose, steps * step), at * step);
        }
        // Moves on only after the whole chord, whose notes start together. In "C4:2 -:1 E4+G4:4"
        // the chord starts at step 3.
        at += steps;
    }
    return played;
}

}  // namespace kd::synth
