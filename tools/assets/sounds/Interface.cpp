/*
 * Composes the sounds of menus, race signals and results from the instruments, and borrows the
 * crowd and the engine for the larger ones. Fanfare is the common frame for the victory tunes, and
 * Cheer lies under the podium and the confetti. RecordInterface saves everything, with the podium
 * tunes last. Times within a tune are counted in steps, but the layers added to it are placed in
 * seconds, so a change of step moves one and not the other.
 */
#include "sounds/Instruments.h"
#include "sounds/Studio.h"

namespace kd::synth {
namespace {

Signal Click(double fromHertz, double toHertz) {
    // The direction of the glide tells the clicks apart: forward rises from 700 to 1400 Hz, back
    // falls from 1000 to 480.
    return Signal::Sine(0.07, Glide(fromHertz, toHertz, 0.04)).Strike(0.001, 0.018).Add(Tap(3500, 0.01), 0, 0.4);
}

/// Clicks of a socket wrench.
Signal Ratchet(int teeth, double gap) {
    Signal ratchet;
    // Each tooth is 40 Hz higher and has its own seed, so no two clicks are the same.
    for (int tooth = 0; tooth < teeth; ++tooth) ratchet.Add(Clang(1300 + 40 * tooth, 0.04, tooth), tooth * gap);
    return ratchet;
}

/// A blip of the throttle, then away.
Signal Launch() {
    const Shape rpm = [](double t) {
        constexpr double Blip = 0.45;
        // Half a sine wave takes the speed from 3000 to 8000 and back to 3000 at 0.45 seconds,
        // just where the glide starts, so the engine does not jump between the two.
        return t < Blip ? 3000 + 5000 * std::sin(std::numbers::pi * t / Blip) : Glide(3000, 13000, 1.2)(t - Blip);
    };
    return Engine(1.6, rpm).Normalize().Fade(0.02, 0.8).Add(Whoosh(0.9, 400, 3500), 0.5, 0.35);
}

Signal Tick() {
    // One second holds two ticks: a high one with a thump at 0, and a lower, softer one at 0.5.
    // The second Strike cuts short the ring of each bell.
    return Signal(1, Ends::Looped)
        .Add(Bell(1568, 0.02).Strike(0.001, 0.05).Add(Tap(3000, 0.02)))
        .Add(Bell(1175, 0.02).Strike(0.001, 0.04).Add(Tap(2200, 0.02)), 0.5, 0.6)
        .Add(Thump(60, 0.2), 0, 0.7);
}

/// Brass over chords, with a drum on every chord of `drums` and a cymbal on the last.
Signal Fanfare(std::string_view tune, std::string_view chords, std::initializer_list<int> drums, double step,
               int transpose = 0) {
    Signal fanfare = Play(Brass, tune, step, transpose);
    // Twelve semitones put the bells an octave above the brass.
    fanfare.Add(Play(Bell, tune, step, transpose + 12), 0, 0.2).Add(Play(Brass, chords, step, transpose), 0, 0.4);
    for (const int beat : drums) fanfare.Add(Kick().Add(Snare(), 0, 0.6), beat * step, 0.6);
    // The drum beats are steps, not chord numbers, and the largest sets the cymbal whatever their
    // order. The list must not be empty, as std::max needs a value.
    return fanfare.Add(Cymbal(1.8), std::max(drums) * step, 0.5).Drive(1.4).Reverb(1.3, 0.4);
}

Signal Cheer(double seconds) {
    return Crowd(seconds, Ends::Open).Normalize().Fade(0.3, seconds / 2);
}

Signal Confetti() {
    Signal confetti = Cheer(4).Gain(0.7);
    for (const double at : {0.0, 0.14, 0.5, 0.95}) {
        confetti.Add(Thump(110, 0.12).Add(Tap(1500, 0.1)).Add(Cymbal(0.9), 0.02, 0.25).Reverb(0.8, 0.4), at, 0.6);
    }
    return confetti;
}

void RecordPodium(const Studio& studio) {
    constexpr std::string_view Tune =
        "G4:1 G4:1 G4:1 C5:6 G4:2 C5:1 E5:6 D5:2 C5:1 F5:3 E5:3 D5:2 E5:1 G5:6 F5:2 D5:1 C6:12";
    // Tune and chords both last 51 steps. The chords change at 3, 12, 21, 30 and 39, where the
    // drums also fall, with one more at 36.
    constexpr std::string_view Chords = "-:3 C3+G3+E4:9 A2+A3+E4:9 F2+A3+F4:9 G2+B3+G4:9 C3+G3+E4+C5:12";
    int place = 1;
    for (const int transpose : {2, 0, -3}) {
        // Levelled before the cheer is added, so the cheer's share depends on the place alone: 0.5
        // for the first, 0.25 for the second and a sixth for the third.
        Signal podium = Fanfare(Tune, Chords, {3, 12, 21, 30, 36, 39}, 0.11, transpose).Normalize();
        studio.Save("podium_" + std::to_string(place), podium.Add(Cheer(7), 0, 0.5 / place));
        ++place;
    }
}

}  // namespace

void RecordInterface(const Studio& studio) {
    studio.Save("click_forward", Click(700, 1400));
    studio.Save("click_back", Click(1000, 480));
    studio.Save("popup", Whoosh(0.2, 600, 3500).Gain(0.5).Add(Play(Bell, "E5:1 B5:1", 0.05), 0.07).Reverb(0.4, 0.2));
    studio.Save("warning", Play(Beep, "Bb3+B3:2 -:1 F3+F#3:4", 0.055).Drive(2).Filter(Band::Low, 3000));
    studio.Save("purchase", Play(Bell, "E6:1 G#6:1 B6:1 E7:4", 0.06).Add(Ratchet(3, 0.05), 0, 0.3).Reverb(0.6, 0.3));
    studio.Save("store", Clang(420, 0.12, 5).Add(Play(Bell, "B6:1 E7+B6:5", 0.08), 0.07, 0.6).Reverb(0.6, 0.25));
    studio.Save("settings", Ratchet(3, 0.055).Add(Bell(880, 0.05), 0.15, 0.6).Reverb(0.3, 0.2));
    // The ninth click falls at 0.28 seconds, so the clang at 0.36 follows the last of them.
    studio.Save("garage", Ratchet(9, 0.035).Add(Clang(330, 0.5, 6).Add(Thump(80, 0.2)), 0.36, 0.8).Reverb(0.8, 0.4));
    studio.Save("launch", Launch());

    studio.Save("countdown", Beep(587, 0.3).Reverb(0.6, 0.2));
    studio.Save("start", Beep(1175, 0.9).Add(Beep(587, 0.9), 0, 0.4).Reverb(0.8, 0.2));
    studio.Save("tick", Tick());
    studio.Save("wrong_way", Play(Beep, "A5:2 Eb5:2 A5:2 Eb5:3", 0.08).Reverb(0.4, 0.2));
    // The second kick, at 0.18 seconds, meets the low E2, which starts after two steps of 0.09.
    studio.Save("knocked_out",
                Play(Guitar, "Bb2:2 E2:7", 0.09).Add(Kick()).Add(Kick().Add(Cymbal(1), 0, 0.5), 0.18).Reverb(1, 0.4));
    studio.Save("complete", Fanfare("G4:1 C5:1 E5:1 G5:3 E5:1 F5:1 A5:1 C6:9", "-:3 C3+G3+E4:3 F3+A3:3 C3+G3+E4+C5:9",
                                    {3, 9}, 0.11));
    studio.Save("you_win", Fanfare("D5:1 F#5:1 A5:1 D6:7", "-:3 D3+A3+F#4:7", {3}, 0.1));
    // Three chords of three steps take 0.99 seconds, so the thump lands with the last chord. The
    // closing filter comes after it and darkens both.
    studio.Save("failed", Play(Brass, "G4+Eb4:3 F#4+D4:3 F4+Db4:3 Eb4+C4+G3+C3:10", 0.11)
                              .Add(Thump(50, 0.9), 0.99)
                              .Sweep(Band::Low, Glide(4000, 600, 3))
                              .Reverb(1.3, 0.4));
    studio.Save("confetti", Confetti());
    RecordPodium(studio);
}

}  // namespace kd::synth
