#pragma once

#include <future>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace kd {

class AudioSource;
class VideoFile;

/// Plays an MP4 file into a texture, in real time whatever the time scale.
class VideoPlayer : public Component {
public:
    /// A texture made from a bitmap; the picture is stretched over it.
    TexturePtr targetTexture;
    /// Takes effect at the next Prepare.
    bool muted = false;

    Event<> prepareCompleted;
    Event<const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Stops, and opens the file in the background.
    void Prepare(std::filesystem::path file);
    bool IsPrepared() const { return file_ != nullptr; }
    /// From this time, kept within the video.
    void Play(double fromSeconds = 0);
    void Stop();
    /// False again once it has reached the end.
    bool IsPlaying() const { return playing_; }
    double Length() const;
    double Position() const { return position_; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void FinishPreparing();
    void PlaySound();
    void ShowPicture();

    std::future<std::unique_ptr<VideoFile>> opening_;
    std::int64_t openedInFrame_ = 0;
    std::unique_ptr<VideoFile> file_;
    Ref<AudioSource> sound_;
    double position_ = 0;
    bool playing_ = false;
};

}  // namespace kd
