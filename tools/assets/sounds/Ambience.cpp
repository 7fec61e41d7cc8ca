/*
 * Synthesizes the background loops of a circuit from filtered noise, with short voices, chirps and
 * horns laid over it. Air is the common bed: Birds and City add their details to it, and the gusts
 * are two layers of it. Crowd stands apart, as it takes any length and can also end openly for use
 * in other sounds. RecordAmbience saves the finished loops.
 */
#include "sounds/Instruments.h"
#include "sounds/Studio.h"

namespace kd::synth {
namespace {

using enum Band;

// Air, Birds and Sea share this length, so layers that are added from time 0 cover each other
// exactly.
constexpr double LoopSeconds = 12;

/// One spectator: a voice that rises and falls, through the two resonances of an open vowel.
Signal Shout(Dice& dice) {
    const double seconds = dice.Between(0.5, 1.6);
    const double pitch = dice.Between(170, 460);
    // A pitch of 200 starts at 160 Hz, peaks at 210 a little past the middle and ends near 177.
    Signal voice = Signal::Saw(seconds, [=](double t) { return pitch * (0.8 + 0.25 * std::sin(2.8 * t / seconds)); });
    // Filter changes the signal it is called on, so the upper resonance works on a copy and the
    // lower one still gets the raw saw.
    const Signal upper = Signal(voice).Filter(Middle, dice.Between(1100, 2000), 5);
    return voice.Filter(Middle, dice.Between(500, 900), 4).Add(upper, 0, 0.7).Fade(0.15, seconds / 2);
}

Signal Air(double lowHertz, double highHertz, double q, unsigned seed) {
    return Signal::Noise(LoopSeconds, seed, Ends::Looped)
        .Sweep(Middle, Wander(LoopSeconds, 7, lowHertz, highHertz, seed), q)
        .Filter(Low, 4 * highHertz)
        .Times(Wander(LoopSeconds, 7, 0.3, 1, seed))
        .Normalize();
}

Signal Birds() {
    Dice dice(40);
    Signal birds(LoopSeconds, Ends::Looped);
    for (int song = 0; song < 14; ++song) {
        const double start = dice.Between(0, LoopSeconds);
        const double pitch = dice.Between(2300, 4600);
        const double bend = dice.Between(0.65, 1.4);
        const double gap = dice.Between(0.07, 0.2);
        const double gain = dice.Between(0.2, 1);
        // Counts down to 0 inclusive: a draw of 2.9 becomes 2 and gives three chirps, at 2, 1 and
        // 0 gaps after the start.
        for (int chirp = int(dice.Between(2, 7)); chirp >= 0; --chirp) {
            const double from = pitch * dice.Between(0.95, 1.05);
            // The note fills 0.7 of the gap, which leaves a silence before the next chirp.
            const Signal note = Signal::Sine(0.7 * gap, Glide(from, from * bend, gap)).Fade(0.2 * gap, 0.4 * gap);
            birds.Add(note, start + chirp * gap, gain);
        }
    }
    return birds.Reverb(1, 0.4).Normalize().Add(Air(400, 1100, 0.6, 41), 0, 0.5);
}

Signal Sea() {
    // Two swells fit the loop, with peaks at 1.5 and 7.5 seconds. The value is 0.25 at both 0 and
    // 12 seconds, so the seam has no jump.
    const Shape swell = [](double t) { return std::pow(0.5 + 0.5 * std::sin(Tau * 2 * t / LoopSeconds), 2); };
    Signal sea = Signal::Noise(LoopSeconds, 42, Ends::Looped)
                     .Sweep(Low, [&](double t) { return 450 + 2200 * swell(t); })
                     .Times([&](double t) { return 0.5 + 0.5 * swell(t); })
                     .Normalize();
    for (const double at : {3.6, 4.05, 4.45, 9.8, 10.3}) {
        sea.Add(Signal::Saw(0.3, Glide(1500, 950, 0.4)).Filter(Middle, 2400, 2).Fade(0.04, 0.2), at, 0.2);
    }
    return sea;
}

Signal City() {
    Signal city = Air(90, 200, 0.7, 43).Add(Air(500, 1000, 1, 44), 0, 0.45);
    city.Add(Play(Beep, "F4+A4:2 -:1 F4+A4:4", 0.09).Reverb(1.5, 2), 3, 0.03);
    return city.Add(Play(Beep, "Eb4+G4:6", 0.09).Reverb(1.5, 2), 8.5, 0.02);
}

}  // namespace

Signal Crowd(double seconds, Ends ends) {
    Dice dice(45);
    Signal crowd = Signal::Noise(seconds, 46, ends).Filter(Middle, 800, 1).Resonate(1400, 2, 1).Filter(Low, 3500);
    crowd.Times(Wander(seconds, 5, 0.9, 1.7, 47));
    // The counts grow with the length to keep the crowd equally dense: 9 seconds get 198 shouts
    // and 450 claps.
    for (int i = 0; i < int(22 * seconds); ++i) {
        // Shout draws from the same dice as its place below. C++ leaves the order of arguments
        // open, so a statement of its own fixes which draws come first.
        const Signal shout = Shout(dice);
        crowd.Add(shout, dice.Between(0, seconds), 0.4);
    }
    for (int i = 0; i < int(50 * seconds); ++i) {
        const Signal clap = Tap(dice.Between(1000, 2600), 0.025, i);
        crowd.Add(clap, dice.Between(0, seconds), 0.3);
    }
    // In 9 seconds the whistles start at 0.6, 3.7 and 6.8, each with a horn 1.3 seconds later.
    for (double at = 0.6; at < seconds; at += 3.1) {
        const double pitch = dice.Between(2000, 2900);
        crowd.Add(Signal::Sine(0.6, Glide(0.7 * pitch, pitch, 0.2)).Fade(0.05, 0.3), at, 0.12);
        crowd.Add(Brass(pitch / 6, 0.8), at + 1.3, 0.18);
    }
    // Sounds that start near the end ring on past it. The cut comes before the reverb, so the
    // reverb's own tail is not cut.
    if (ends == Ends::Open) crowd.samples.resize(Signal(seconds).samples.size());
    return crowd.Reverb(0.9, 0.7, 1.7);
}

void RecordAmbience(const Studio& studio) {
    studio.Save("crowd", Crowd(9, Ends::Looped));
    studio.Save("birds", Birds());
    studio.Save("sea", Sea());
    studio.Save("gusts", Air(250, 700, 1.5, 48).Add(Air(700, 1500, 12, 49), 0, 0.3));
    studio.Save("city", City());
}

}  // namespace kd::synth
