/*
 * Finishes signals and writes them as 16-bit WAV files. Save cleans up and levels a mono sound,
 * while SaveStereo only scales an already mixed pair.
 */
#include "sounds/Studio.h"

#include <fstream>

#include "platform/audio/Wav.h"

namespace kd::synth {
namespace {

std::int16_t Quantize(double sample) {
    // Expects -1..1; 0.9 becomes 29490.
    return std::int16_t(std::lround(sample * INT16_MAX));
}

void Write(const std::filesystem::path& path, const Pcm& pcm) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings out errors still hidden in the buffer.
    if (!(file << EncodeWav(pcm)).flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

Studio::Studio(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Studio::Save(const std::string& name, Signal signal, double peak) const {
    // Filtering comes before the fade, which then pins the ends, and levelling comes last so that
    // the peak is exact.
    signal.Filter(Band::High, 25);
    if (!signal.IsLooped()) signal.Fade(0.001, 0.01);
    Pcm pcm{SampleRate, 1};
    for (const float sample : signal.Normalize(peak).samples) pcm.samples.push_back(Quantize(sample));
    Write(PathOf(name), pcm);
}

void Studio::SaveStereo(const std::string& name, const Signal& left, const Signal& right) const {
    // One gain for both keeps their balance. The channels must be equally long.
    const double gain = Peak / std::max(left.Peak(), right.Peak());
    Pcm pcm{SampleRate, 2};
    for (std::size_t i = 0; i < left.samples.size(); ++i) {
        pcm.samples.push_back(Quantize(left.samples[i] * gain));
        pcm.samples.push_back(Quantize(right.samples[i] * gain));
    }
    Write(PathOf(name), pcm);
}

}  // namespace kd::synth
