/*
 * Captures what the engine plays and reduces it to single numbers that a test can compare. Record
 * runs the engine past its settling time and wraps the rest as Heard. Apart from Peak, the
 * measures step through the interleaved samples by the channel count, so each stays within one
 * channel.
 */
#include "support/SoundTest.h"

#include <complex>

namespace kd {
namespace {

constexpr float FullScale = INT16_MAX;
constexpr float SettlingTime = 0.2f;

}  // namespace

float Heard::Peak() const {
    int peak = 0;
    for (const int sample : pcm.samples) peak = std::max(peak, std::abs(sample));
    return float(peak) / FullScale;
}

float Heard::Loudness(int channel) const {
    double power = 0;
    for (std::size_t i = channel; i < pcm.samples.size(); i += pcm.channels) power += pcm.samples[i] * pcm.samples[i];
    // The size counts the samples of every channel, so multiplying by the channels gives the mean
    // over one.
    return float(std::sqrt(power * pcm.channels / double(pcm.samples.size()))) / FullScale;
}

float Heard::Strength(float hertz) const {
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / pcm.sampleRate);
    std::complex<double> sum;
    // Horner's scheme: turning the whole sum by one frame's angle saves a sine and cosine per
    // frame.
    for (std::size_t i = 0; i < pcm.samples.size(); i += pcm.channels) sum = sum * turn + double(pcm.samples[i]);
    return float(2 * std::abs(sum) * pcm.channels / double(pcm.samples.size())) / FullScale;
}

float Heard::Pitch(float low, float high) const {
    std::pair strongest{0.0f, low};
    for (float hertz = low; hertz <= high; hertz += 2) strongest = std::max(strongest, {Strength(hertz), hertz});
    return strongest.second;
}

float Heard::LargestStep() const {
    int step = 0;
    for (std::size_t i = pcm.channels; i < pcm.samples.size(); i += pcm.channels) {
        step = std::max(step, std::abs(pcm.samples[i] - pcm.samples[i - pcm.channels]));
    }
    return float(step) / FullScale;
}

SoundTest::SoundTest() {
    options.device.soundOutput = SoundOutput::Memory;
    Restart();
}

Heard SoundTest::Record(float seconds) {
    Audio::StartCapture();
    RunFor(SettlingTime + seconds);
    Pcm pcm = Audio::TakeCapture();
    // At 48000 Hz this drops 9600 frames of two samples, 19200 in all.
    pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + 2 * RoundToInt(SettlingTime * pcm.sampleRate));
    return {pcm};
}

}  // namespace kd
