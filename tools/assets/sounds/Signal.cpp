/*
 * Builds sounds as sample vectors and reshapes them in place. Generators fill a new signal by
 * calling a function of time once per sample, in order, which lets oscillators and noise keep a
 * running state. Filters, echo and reverb go through Process, which also runs in order and, on a
 * loop, first warms up their state with the loop's end. Echo and reverb lengthen an open signal to
 * make room for their tails, while a looped one keeps its length.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <array>

namespace kd::synth {
namespace {

// How much of a loop's end is run through a filter before its first sample is written.
constexpr double FilterMemory = 0.2;  // seconds

std::size_t Count(double seconds) {
    return std::size_t(std::lround(seconds * SampleRate));
}

/// A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
class Resonator {
public:
    Resonator(Band band, double q) : band_(band), damping_(1 / q) {}

    void Tune(double hertz) {
        // The cap at 0.45 of the sample rate, 19845 Hz, keeps the tangent away from its pole at
        // one half.
        g_ = std::tan(std::numbers::pi * std::min(hertz / SampleRate, 0.45));
        // Solves the filter's feedback within the current sample, so no extra sample of delay
        // creeps into the loop. It is zero until the first Tune, and the output is silent until
        // then.
        scale_ = 1 / (1 + g_ * (g_ + damping_));
    }

    double operator()(double in) {
        // The offset keeps a dying tail out of the slow subnormal numbers.
        const double high = (in + 1e-20 - (g_ + damping_) * first_ - second_) * scale_;
        const double middle = g_ * high + first_;
        const double low = g_ * middle + second_;
        first_ = middle + g_ * high;
        second_ = low + g_ * middle;
        // The middle band is multiplied by the damping so that its gain at the tuned frequency is
        // 1 whatever the q.
        return band_ == Band::Low ? low : (band_ == Band::Middle ? middle * damping_ : high);
    }

private:
    Band band_;
    double damping_;
    double g_ = 0, scale_ = 0, first_ = 0, second_ = 0;
};

/// A delay line that feeds back through a low-pass.
class Comb {
public:
    // The delay must round to at least one sample, since the line is read on every call.
    Comb(double delay, double feedback, float dullness)
        : line_(Count(delay)), feedback_(float(feedback)), dullness_(dullness) {}

    /// What went in one delay ago.
    float operator()(float in) {
        const float out = line_[at_];
        // A one-pole low-pass inside the loop: a dullness of 0 passes the echo unchanged, and
        // higher values take more off its treble on every round.
        held_ = out + (held_ - out) * dullness_;
        line_[at_] = in + held_ * feedback_ + 1e-20f;
        if (++at_ == line_.size()) at_ = 0;
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_, dullness_, held_ = 0;
};

/// `wave` takes the phase, 0..1, and its step.
template <class Wave>
Signal Oscillate(double seconds, const Shape& hertz, Wave wave) {
    // The phase is accumulated rather than computed from the time, so a moving pitch causes no
    // jumps. One subtraction is enough to wrap it while the frequency stays below the sample rate.
    double phase = 0;
    return Signal::Of(seconds, [&](double t) {
        const double step = hertz(t) / SampleRate;
        const double value = wave(phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
        return value;
    });
}

}  // namespace

Signal::Signal(double seconds, Ends ends) : samples(Count(seconds)), ends_(ends) {}

Signal Signal::Of(double seconds, const Shape& shape, Ends ends) {
    Signal signal(seconds, ends);
    for (std::size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] = float(shape(double(i) / SampleRate));
    return signal;
}

Signal Signal::Noise(double seconds, unsigned seed, Ends ends) {
    Dice dice(seed);
    const Shape white = [&](double) { return dice.Between(-1, 1); };
    return Of(seconds, white, ends);
}

Signal Signal::Sine(double seconds, const Shape& hertz) {
    return Oscillate(seconds, hertz, [](double phase, double) { return std::sin(float(Tau * phase)); });
}

// The jump is rounded over one sample on either side, against aliasing.
Signal Signal::Saw(double seconds, const Shape& hertz) {
    return Oscillate(seconds, hertz, [](double phase, double step) {
        // phase / step counts the samples since the jump. With a step of 0.01, phase 0.995 gives
        // 0.99 - 0.25 = 0.74 and phase 0 gives -1 + 1 = 0, halfway down. The frequency must stay
        // above zero, as the step is a divisor.
        const double after = std::max(0.0, 1 - phase / step);
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    });
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, double at, double gain) {
    std::size_t to = Count(at);
    if (IsLooped()) {
        to %= samples.size();
    } else {
        // After this the sum fits, so the wrap below can only happen on a loop, where a long sound
        // may go round several times.
        samples.resize(std::max(samples.size(), to + other.samples.size()));
    }
    for (const float sample : other.samples) {
        samples[to] += sample * float(gain);
        if (++to == samples.size()) to = 0;
    }
    return *this;
}

Signal& Signal::Gain(double gain) {
    for (float& sample : samples) sample *= float(gain);
    return *this;
}

Signal& Signal::Times(const Shape& shape) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= float(shape(double(i) / SampleRate));
    return *this;
}

Signal& Signal::Strike(double attack, double decay) {
    return Times([=](double t) { return std::exp(-t / decay); }).Fade(attack, Seconds() / 5);
}

Signal& Signal::Fade(double in, double out) {
    const double end = Seconds();
    // The lowest of three lines wins. For a sound of 1 s with Fade(0.1, 0.2), t = 0.05 and t = 0.9
    // both give 0.5. Both times must be above zero.
    return Times([=](double t) { return std::min({1.0, t / in, (end - t) / out}); });
}

Signal& Signal::Normalize(double peak) {
    // Needs a signal that is not silent, because it divides by the peak.
    return Gain(peak / Peak());
}

Signal& Signal::Drive(double amount) {
    // With an amount of 1.3 the peak becomes 0.86 and a sample at half the peak 0.57, which is
    // 0.66 after normalising: quiet parts gain on loud ones.
    for (float& sample : Normalize(amount).samples) sample = std::tanh(sample);
    return Normalize();
}

template <class Step>
Signal& Signal::Process(double memory, Step step) {
    const std::size_t size = samples.size();
    if (IsLooped()) {
        // Runs the end of the loop through `step` and drops the results, so that sample 0 meets
        // the state the end leaves behind. Memory longer than the loop goes round more than once:
        // with 100 samples, back = 250 starts at index 50.
        for (std::size_t back = Count(memory); back > 0; --back) {
            const std::size_t i = (size - back % size) % size;
            step(samples[i], i);
        }
    }
    for (std::size_t i = 0; i < size; ++i) samples[i] = float(step(samples[i], i));
    return *this;
}

Signal& Signal::Filter(Band band, double hertz, double q) {
    Resonator filter(band, q);
    filter.Tune(hertz);
    return Process(FilterMemory, [&](float in, std::size_t) { return filter(in); });
}

Signal& Signal::Sweep(Band band, const Shape& hertz, double q) {
    constexpr std::size_t SamplesPerTuning = 16;
    Resonator filter(band, q);
    return Process(FilterMemory, [&](float in, std::size_t i) {
        // Retuning every 16 samples saves a tangent per sample. A warm-up that starts between
        // multiples of 16 yields zeros until the first tuning, and they are dropped.
        if (i % SamplesPerTuning == 0) filter.Tune(hertz(double(i) / SampleRate));
        return filter(in);
    });
}

Signal& Signal::Resonate(double hertz, double q, double gain) {
    // Filters a copy, because the original has to remain as the dry part.
    return Add(Signal(*this).Filter(Band::Middle, hertz, q), 0, gain);
}

Signal& Signal::Echo(double delay, double feedback) {
    // The time for the repeats to fall to a thousandth: a feedback of 0.28 takes about 5.4 delays.
    // The feedback must be below 1 in size, and may be negative.
    const double tail = delay * std::log(0.001) / std::log(std::abs(feedback));
    if (!IsLooped()) samples.resize(samples.size() + Count(tail));
    Comb comb(delay, feedback, 0.45f);
    return Process(tail, [&](float in, std::size_t) { return in + feedback * comb(in); });
}

// Combs of unrelated lengths side by side, then an all-pass to thicken their echoes.
Signal& Signal::Reverb(double seconds, double wet, double size) {
    constexpr std::array Delays{0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0467};
    constexpr float Diffusion = 0.6f;
    if (!IsLooped()) samples.resize(samples.size() + Count(seconds * 0.7));
    std::vector<Comb> combs;
    // Each comb's feedback is set by its length, so that all fall by 60 dB in the same time. Over
    // 1.5 s at size 1, the shortest gets 0.89 and the longest 0.81.
    for (const double delay : Delays) combs.emplace_back(delay * size, std::pow(0.001, delay * size / seconds), 0.4f);
    Comb diffuser(0.0053 * size, Diffusion, 0);
    return Process(seconds, [&](float in, std::size_t) {
        float room = 0;
        for (Comb& comb : combs) room += comb(in);
        // Subtracting part of the input turns the comb into an all-pass, which smears echoes in
        // time without colouring them.
        room = (1 - Diffusion * Diffusion) * diffuser(room) - Diffusion * room;
        return in + room * wet / Delays.size();
    });
}

Shape Wander(double seconds, int turns, double low, double high, unsigned seed) {
    Dice dice(seed);
    std::vector<double> stops(turns);
    for (double& stop : stops) stop = dice.Between(low, high);
    return [=](double t) {
        // The index wraps, so the last stop leads back to the first. With 4 turns in 8 s, t = 7
        // lies halfway between stops 3 and 0. The cubic weight levels out at each stop, which
        // avoids kinks.
        const double place = t / seconds * turns;
        const double part = place - std::floor(place);
        return std::lerp(stops[int(place) % turns], stops[(int(place) + 1) % turns], part * part * (3 - 2 * part));
    };
}

}  // namespace kd::synth
