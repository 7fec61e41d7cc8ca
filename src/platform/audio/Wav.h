#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd {

/// Sound as 16-bit samples, the channels interleaved.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float Seconds() const { return float(samples.size()) / float(channels * sampleRate); }
};

/// The bytes of a WAV file.
std::string EncodeWav(const Pcm& pcm);
/// Nothing unless the bytes are a 16-bit mono or stereo WAV file.
std::optional<Pcm> DecodeWav(std::string_view bytes);
/// A WAV file's length from its first bytes alone.
std::optional<float> WavSeconds(std::string_view head);

}  // namespace kd
