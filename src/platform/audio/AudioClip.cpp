/*
 * Hands out one shared clip per asset name and puts off reading the file. Seconds needs only the
 * head of the file and remembers its answer; Samples decodes the whole of it.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace kd {
namespace {

std::string ReadHead(const std::string& asset) {
    constexpr std::size_t HeadBytes = 512;
    if (!Assets::Exists(asset)) return {};
    std::ifstream file(Assets::Locate(asset), std::ios::binary);
    std::string head(HeadBytes, '\0');
    // A file shorter than the buffer leaves only the bytes read, without zero padding.
    head.resize(file.read(head.data(), HeadBytes).gcount());
    return head;
}

auto& AssetClips() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

}  // namespace

AudioClipPtr AudioClip::FromAsset(const std::string& name) {
    auto& clip = AssetClips()[name];
    if (!clip) {
        clip = std::make_shared<AudioClip>();
        clip->asset_ = name;
    }
    return clip;
}

AudioClipPtr AudioClip::FromSamples(Pcm pcm) {
    const auto clip = std::make_shared<AudioClip>();
    // The length has to be taken before the samples are moved away.
    clip->seconds_ = pcm.Seconds();
    clip->pcm_ = std::move(pcm);
    return clip;
}

void AudioClip::CheckAssets() {
    for (const auto& [name, clip] : AssetClips()) {
        if (clip->Seconds() == 0) throw DataError("assets/" + name + ": the file is missing or is not a 16-bit WAV");
    }
}

float AudioClip::Seconds() const {
    if (!seconds_) {
        // A failure is stored as 0 as well, so the file is not tried again and the error is not
        // repeated.
        seconds_ = WavSeconds(ReadHead(asset_)).value_or(0);
        if (*seconds_ == 0) Log::Error("The sound {} is missing or is not a 16-bit WAV file", asset_);
    }
    return *seconds_;
}

Pcm AudioClip::Samples() const {
    if (asset_.empty() || Seconds() == 0) return pcm_;
    // Nothing is kept: each call reads and decodes the asset anew.
    return DecodeWav(Assets::ReadBytes(asset_)).value_or(Pcm{});
}

}  // namespace kd
