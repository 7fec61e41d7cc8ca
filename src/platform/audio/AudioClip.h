#pragma once

#include <memory>
#include <string>

#include "platform/audio/Wav.h"

namespace kd {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A recording. Only a mono one can be positioned.
class AudioClip {
public:
    /// A WAV asset, not read until it is heard. The same name gives the same clip.
    static AudioClipPtr FromAsset(const std::string& name);
    static AudioClipPtr FromSamples(Pcm pcm);
    /// Throws a DataError if any asset that has been asked for is missing or malformed.
    static void CheckAssets();

    /// A missing or malformed asset is logged once, and is an empty clip.
    float Seconds() const;
    Pcm Samples() const;

private:
    std::string asset_;
    Pcm pcm_;
    mutable std::optional<float> seconds_;
};

}  // namespace kd
