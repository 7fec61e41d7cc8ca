#pragma once

#include <string_view>

#include "sounds/Signal.h"

namespace kd::synth {

/// Gives one note, of a pitch in hertz and a length in seconds. It may ring on for longer.
using Instrument = Signal (*)(double hertz, double seconds);

Signal Bell(double hertz, double seconds);
Signal Beep(double hertz, double seconds);
Signal Brass(double hertz, double seconds);
Signal Lead(double hertz, double seconds);
Signal Pluck(double hertz, double seconds);
Signal Pad(double hertz, double seconds);
Signal Bass(double hertz, double seconds);
/// A distorted root and fifth.
Signal Guitar(double hertz, double seconds);

Signal Kick();
Signal Snare();
/// A short one is a closed hi-hat, a long one a crash.
Signal Cymbal(double seconds);
Signal Thump(double hertz, double seconds);
/// A burst of noise round `hertz`.
Signal Tap(double hertz, double seconds, unsigned seed = 1);
/// Struck metal, whose partials are in no harmony.
Signal Clang(double hertz, double seconds, unsigned seed);
Signal Whoosh(double seconds, double fromHertz, double toHertz);

/// Semitones, with 69 for the "A4" of 440 Hz. Flats are written "Bb3" and sharps "F#4".
int NoteNumber(std::string_view name);
double Hertz(int note);
/// Plays notes such as "C4:2 -:1 E4+G4:4": a chord or a rest, and its length in steps of `step` seconds.
Signal Play(Instrument instrument, std::string_view notes, double step, int transpose = 0);

}  // namespace kd::synth
