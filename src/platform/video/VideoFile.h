#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/Wav.h"
#include "platform/render/Bitmap.h"

namespace kd {

/// An MP4 file, decoded picture by picture. It is read as nothing else, and can open no other file or address.
class VideoFile {
public:
    /// Throws DataError when the file is not a playable MP4. Slow with sound, which is decoded whole.
    VideoFile(const std::filesystem::path& path, bool withSound);
    ~VideoFile();

    double Seconds() const;
    /// In stereo; empty when there is none.
    const Pcm& Sound() const { return sound_; }

    /// Moves to the picture that is due at this time. Returns whether that is another than before.
    bool MoveTo(double seconds);
    /// Stretches the present picture over the whole bitmap.
    void Paint(Bitmap& target);

private:
    struct Decoding;
    std::unique_ptr<Decoding> decoding_;
    Pcm sound_;
};

}  // namespace kd
