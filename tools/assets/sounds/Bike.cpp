#include <algorithm>
#include <array>

#include "sounds/Instruments.h"
#include "sounds/Studio.h"

namespace kd::synth {
namespace {

using enum Band;

/// A four-stroke cylinder fires once in two turns of the crankshaft. No two cylinders are quite alike, and their
/// differences are the growl below the firing note.
struct Cylinder {
    double phase;
    double strength;
};
constexpr std::array<Cylinder, 4> Cylinders{{{0, 1}, {0.258, 0.74}, {0.497, 0.93}, {0.764, 0.66}}};

/// The pressure in the exhaust port: a steep front as each valve opens, then the blow-down.
Signal FiringPulses(double seconds, const Shape& rpm, Ends ends) {
    Dice dice(7);
    std::array<double, Cylinders.size()> charge{1, 1, 1, 1};
    std::array<double, Cylinders.size()> sinceFiring{};
    double cycle = 0;
    const Shape pressure = [&](double t) {
        const double speed = rpm(t);
        const double width = 0.012 + speed * 1e-6;  // of a cycle
        double sum = 0;
        for (std::size_t i = 0; i < Cylinders.size(); ++i) {
            const double since = std::fmod(cycle + 1 - Cylinders[i].phase, 1.0) / width;
            if (since < sinceFiring[i]) charge[i] = 1 + dice.Between(-1, 1) * (0.08 + 300 / speed);
            sinceFiring[i] = since;
            sum += charge[i] * Cylinders[i].strength * since * std::exp(1 - since);
        }
        cycle += speed / 120 / SampleRate;
        return sum;
    };
    return Signal::Of(seconds, pressure, ends);
}

/// Many small impacts, as of stones or sparks.
Signal Grains(double seconds, int count, double lowHertz, double highHertz, double length, Ends ends) {
    Dice dice(count);
    Signal grains(seconds, ends);
    for (int i = 0; i < count; ++i) {
        const Signal grain = Tap(dice.Between(lowHertz, highHertz), length, i);
        const double at = dice.Between(0, seconds);
        grains.Add(grain, at, std::pow(dice.Between(0.2, 1), 3));
    }
    return grains.Normalize();
}

Signal Rumble(double seconds, double hertz, unsigned seed) {
    return Signal::Noise(seconds, seed, Ends::Looped).Filter(Low, hertz).Filter(High, 50).Normalize();
}

Signal Squeal(double seconds, Ends ends) {
    Signal squeal = Signal::Noise(seconds, 11, ends).Filter(Middle, 2500).Gain(0.03);
    const Shape slip = Wander(seconds, 14, 0.95, 1.05, 12);
    for (const auto& [hertz, gain] : {std::pair{1050, 1.0}, {1420, 0.4}, {2100, 0.45}, {3150, 0.15}}) {
        const Shape centre = [&, hertz = hertz](double t) { return hertz * slip(t); };
        squeal.Add(Signal::Noise(seconds, hertz, ends).Sweep(Middle, centre, 60), 0, gain);
    }
    return squeal.Drive(2);
}

Signal Grass(double seconds) {
    return Rumble(seconds, 220, 13)
        .Times(Wander(seconds, 30, 0.3, 1, 14))
        .Add(Grains(seconds, 400, 1500, 4500, 0.07, Ends::Looped), 0, 0.55);
}

Signal Gravel(double seconds) {
    return Grains(seconds, 1300, 700, 5000, 0.015, Ends::Looped).Add(Rumble(seconds, 400, 15), 0, 0.5).Drive(1.5);
}

Signal Kerb() {
    constexpr int Ribs = 26;
    Signal kerb = Rumble(1, 500, 16).Gain(0.2);
    for (int rib = 0; rib < Ribs; ++rib) kerb.Add(Thump(95, 0.04).Add(Tap(700, 0.02, rib), 0, 0.6), double(rib) / Ribs);
    return kerb;
}

Signal Wind() {
    constexpr double Seconds = 4;
    return Signal::Noise(Seconds, 17, Ends::Looped)
        .Sweep(Middle, Wander(Seconds, 9, 600, 1300, 18), 0.8)
        .Filter(Low, 4500)
        .Normalize()
        .Add(Rumble(Seconds, 160, 19).Times(Wander(Seconds, 40, 0.3, 1, 20)))
        .Drive(1.5);
}

Signal Boost() {
    Signal flame = Signal::Noise(3, 21).Sweep(Low, Glide(5000, 900, 2), 1.2).Times(Wander(3, 90, 0.6, 1, 22));
    return flame.Normalize()
        .Add(Signal::Sine(3, Glide(700, 2600, 2)), 0, 0.06)
        .Strike(0.04, 1.8)
        .Add(Thump(60, 0.35), 0, 0.8)
        .Drive(1.5);
}

/// The dogs engage, then unburnt fuel pops in the pipe.
Signal GearChange() {
    return Clang(650, 0.06, 23)
        .Gain(0.45)
        .Add(Thump(90, 0.1).Add(Tap(500, 0.09, 24)).Drive(3), 0.025)
        .Add(Tap(350, 0.06, 25), 0.1, 0.4)
        .Reverb(0.2, 0.2);
}

Signal Crash() {
    Signal crash = Thump(48, 0.5).Add(Signal::Noise(0.4, 26).Filter(Low, 2800).Strike(0.001, 0.08), 0, 1.6);
    crash.Add(Grains(1.6, 900, 1200, 5500, 0.02, Ends::Open).Strike(0.1, 0.7), 0.08, 0.7);
    Dice dice(27);
    unsigned seed = 28;
    for (const double at : {0.0, 0.05, 0.27, 0.48, 0.62, 0.85, 1.0}) {
        const Signal bounce = Clang(dice.Between(280, 800), 0.35, seed++).Add(Thump(70, 0.15), 0, 0.6);
        crash.Add(bounce, at, 0.7 * std::exp(-1.6 * at));
    }
    return crash.Drive(2).Reverb(0.6, 0.25);
}

}  // namespace

// The pipe, the silencer and the airbox ring at their own pitches whatever the engine's speed. That is why the game
// fades between several recordings instead of speeding one up.
Signal Engine(double seconds, const Shape& rpm, Ends ends) {
    Signal exhaust = FiringPulses(seconds, rpm, ends);
    Signal rasp = Signal::Noise(seconds, 8, ends).Filter(Middle, 2600, 0.6);
    for (std::size_t i = 0; i < rasp.samples.size(); ++i) rasp.samples[i] *= exhaust.samples[i];

    exhaust.Add(rasp, 0, 0.55).Filter(High, 60).Echo(0.0031, -0.35);
    exhaust.Resonate(150, 1.5, 0.4).Resonate(420, 2, 1.3).Resonate(1150, 2, 2.2).Resonate(2700, 2.5, 2);
    return exhaust.Drive(2.2).Filter(Low, 6000).Filter(High, 45).Reverb(0.12, 0.25, 0.4);
}

void RecordBike(const Studio& studio) {
    // At each of these speeds the loop holds a whole number of engine cycles.
    constexpr double EngineSeconds = 2;
    for (const int rpm : {1500, 3000, 5400, 8400, 12000}) {
        studio.Save("engine_" + std::to_string(rpm), Engine(EngineSeconds, Steady(rpm), Ends::Looped));
    }
    studio.Save("wind", Wind());
    studio.Save("tarmac", Rumble(2, 450, 9).Resonate(850, 3, 2));
    studio.Save("grass", Grass(2));
    studio.Save("gravel", Gravel(2));
    studio.Save("kerb", Kerb());
    studio.Save("squeal", Squeal(2, Ends::Looped));
    studio.Save("sparks", Grains(2, 700, 3000, 9000, 0.008, Ends::Looped).Add(Gravel(2).Filter(Middle, 1800, 3)));
    studio.Save("boost", Boost());
    studio.Save("gear_change", GearChange());
    studio.Save("crash", Crash());

    // A wheel plays these again and again at its own volume, so they have soft ends and are quiet in themselves.
    studio.Save("brake_squeal", Squeal(0.9, Ends::Open).Fade(0.06, 0.15), 0.12);
    studio.Save("grass_spray", Grass(0.9).Fade(0.06, 0.1), 0.25);
    studio.Save("gravel_spray", Gravel(0.9).Fade(0.06, 0.1), 0.25);
}

}  // namespace kd::synth
