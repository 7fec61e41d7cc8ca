#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace kd::synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Tau = 2 * std::numbers::pi;

/// A value against time in seconds.
using Shape = std::function<double(double)>;

/// The same numbers with every standard library, which its distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    double Between(double low, double high) { return low + (high - low) * double(engine_()) / double(engine_.max()); }

private:
    std::mt19937 engine_;
};

enum class Band { Low, Middle, High };
enum class Ends { Open, Looped };

/// Mono sound under construction. In a looped one, whatever runs off the end comes back at the start, filters and
/// echoes included, so that it has no seam. The operations work in place and chain.
class Signal {
public:
    std::vector<float> samples;

    explicit Signal(double seconds = 0, Ends ends = Ends::Open);

    static Signal Of(double seconds, const Shape& shape, Ends ends = Ends::Open);
    static Signal Noise(double seconds, unsigned seed, Ends ends = Ends::Open);
    static Signal Sine(double seconds, const Shape& hertz);
    static Signal Saw(double seconds, const Shape& hertz);

    double Seconds() const { return double(samples.size()) / SampleRate; }
    bool IsLooped() const { return ends_ == Ends::Looped; }
    float Peak() const;

    /// An open signal grows to hold what is added.
    Signal& Add(const Signal& other, double at = 0, double gain = 1);
    Signal& Gain(double gain);
    Signal& Times(const Shape& shape);
    /// Rises over `attack` seconds, falls to a third in every `decay` seconds, and ends at zero.
    Signal& Strike(double attack, double decay);
    Signal& Fade(double in, double out);
    Signal& Normalize(double peak = 1);
    /// Normalises, then rounds the peaks off, the more the greater `amount`.
    Signal& Drive(double amount);

    Signal& Filter(Band band, double hertz, double q = 0.707);
    Signal& Sweep(Band band, const Shape& hertz, double q = 0.707);
    /// Adds the band round `hertz` once more, times `gain`.
    Signal& Resonate(double hertz, double q, double gain);
    /// Each repeat is a little duller than the last.
    Signal& Echo(double delay, double feedback);
    /// `seconds` is the time to fall by 60 dB.
    Signal& Reverb(double seconds, double wet, double size = 1);

private:
    /// Passes every sample through `step`, which remembers `memory` seconds.
    template <class Step>
    Signal& Process(double memory, Step step);

    Ends ends_;
};

inline Shape Steady(double value) {
    return [=](double) { return value; };
}

/// From one value towards another, most of the way in `seconds`.
inline Shape Glide(double from, double to, double seconds) {
    return [=](double t) { return to + (from - to) * std::exp(-3 * t / seconds); };
}

/// Wanders smoothly within low..high, turning about `turns` times, and repeats after `seconds`.
Shape Wander(double seconds, int turns, double low, double high, unsigned seed);

}  // namespace kd::synth
