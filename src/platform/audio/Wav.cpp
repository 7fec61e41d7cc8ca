/*
 * Writes 16-bit samples as a WAV file and reads them back. Both readers rely on ReadLayout, which
 * walks the chunk headers and stops at the data chunk without touching a sample. That is why
 * WavSeconds can work from the head of a file, while DecodeWav needs the samples too. Input that
 * is refused gives an empty optional, not an exception.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kd {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are copied as they lie in memory");

constexpr int IntegerFormat = 1;
constexpr int SampleBytes = 2;
constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint32_t FormatBytes = 16;

struct Layout {
    int sampleRate = 0;
    int channels = 0;
    std::size_t dataStart = 0;
    // As the chunk header declares it, which may be more than the bytes at hand.
    std::size_t dataBytes = 0;
};

template <class T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Read(std::string_view bytes, std::size_t at) {
    T value;
    // Copied, since a field may lie at an unaligned address. The caller checks that the bytes are
    // there.
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::optional<Layout> ReadLayout(std::string_view bytes) {
    if (bytes.size() < FileHeaderBytes || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return {};
    Layout layout;
    for (std::size_t at = FileHeaderBytes; at + ChunkHeaderBytes <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read<std::uint32_t>(bytes, at + 4);
        at += ChunkHeaderBytes;
        if (id == "fmt " && at + FormatBytes <= bytes.size()) {
            if (Read<std::uint16_t>(bytes, at) != IntegerFormat) return {};
            if (Read<std::uint16_t>(bytes, at + 14) != 8 * SampleBytes) return {};
            layout.channels = Read<std::uint16_t>(bytes, at + 2);
            layout.sampleRate = Read<std::int32_t>(bytes, at + 4);
        } else if (id == "data") {
            // The format chunk must come first: without it the rate is still 0 and the file is
            // refused.
            if (layout.sampleRate <= 0 || layout.channels < 1 || layout.channels > 2) return {};
            layout.dataStart = at;
            layout.dataBytes = size;
            return layout;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        at += size + size % 2;
    }
    return {};
}

}  // namespace

std::string EncodeWav(const Pcm& pcm) {
    const auto dataBytes = std::uint32_t(pcm.samples.size() * SampleBytes);
    std::string bytes = "RIFF";
    // Counts all that follows this field: 36 bytes of headers and format plus the samples, so 44
    // for four samples.
    Append<std::uint32_t>(bytes, 4 + 2 * ChunkHeaderBytes + FormatBytes + dataBytes);
    bytes += "WAVEfmt ";
    Append(bytes, FormatBytes);
    Append<std::uint16_t>(bytes, IntegerFormat);
    Append<std::uint16_t>(bytes, pcm.channels);
    Append<std::uint32_t>(bytes, pcm.sampleRate);
    // Bytes per second, then bytes per frame of all channels: 176400 and 4 for stereo at 44100 Hz.
    Append<std::uint32_t>(bytes, pcm.sampleRate * pcm.channels * SampleBytes);
    Append<std::uint16_t>(bytes, pcm.channels * SampleBytes);
    Append<std::uint16_t>(bytes, 8 * SampleBytes);
    bytes += "data";
    Append(bytes, dataBytes);
    bytes.append(reinterpret_cast<const char*>(pcm.samples.data()), dataBytes);
    return bytes;
}

std::optional<Pcm> DecodeWav(std::string_view bytes) {
    const auto layout = ReadLayout(bytes);
    if (!layout) return {};
    // substr stops at the end of the input, so a file cut short yields the samples it has.
    const std::string_view data = bytes.substr(layout->dataStart, layout->dataBytes);
    Pcm pcm{layout->sampleRate, layout->channels};
    // Rounded down to whole frames: 10 bytes of stereo give 2 frames, or 4 samples.
    pcm.samples.resize(data.size() / (SampleBytes * pcm.channels) * pcm.channels);
    std::copy_n(data.data(), pcm.samples.size() * SampleBytes, reinterpret_cast<char*>(pcm.samples.data()));
    return pcm;
}

std::optional<float> WavSeconds(std::string_view head) {
    const auto layout = ReadLayout(head);
    if (!layout) return {};
    return float(layout->dataBytes) / float(SampleBytes * layout->channels) / float(layout->sampleRate);
}

}  // namespace kd
