/*
 * Opens a video on a worker, then steps through it frame by frame and paints each new picture into
 * the target texture. Prepare starts the opening, and OnFrame collects the result in a later
 * frame; until then Play does nothing. The pictures follow position_, while the sound is cut to
 * the starting point once and then runs by itself.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Workers.h"
#include "platform/video/VideoFile.h"

namespace kd {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::filesystem::path file) {
    Stop();
    file_.reset();
    openedInFrame_ = Time::FrameCount();
    opening_ =
        Shared<Workers>().Start([file, withSound = !muted] { return std::make_unique<VideoFile>(file, withSound); });
}

void VideoPlayer::Play(double fromSeconds) {
    if (!file_) return;
    position_ = Clamp(fromSeconds, 0, Length());
    playing_ = true;
    ShowPicture();
    PlaySound();
}

void VideoPlayer::Stop() {
    playing_ = false;
    if (sound_) sound_->Stop();
}

double VideoPlayer::Length() const {
    return file_ ? file_->Seconds() : 0;
}

void VideoPlayer::OnFrame() {
    if (playing_) {
        position_ = std::min(position_ + Time::UnscaledDelta(), Length());
        // Comes before the check for the end, so that the last picture is still painted.
        ShowPicture();
        if (position_ >= Length()) Stop();
    }
    // Never in the frame that asked, so that a replay does not depend on how fast the worker was.
    if (Time::FrameCount() > openedInFrame_ && Workers::IsReady(opening_)) FinishPreparing();
}

void VideoPlayer::OnDisable() {
    Stop();
    opening_ = {};
    file_.reset();
}

void VideoPlayer::FinishPreparing() {
    try {
        // An exception from the worker is thrown again here. file_ then stays null, as Prepare
        // left it, and prepareCompleted is not raised.
        file_ = opening_.get();
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return errorReceived.Raise(error.what());
    }
    prepareCompleted.Raise();
}

void VideoPlayer::PlaySound() {
    Pcm rest = file_->Sound();
    // Rounds to whole sample frames before multiplying by the channels, so left and right cannot
    // swap: 1.5 seconds at 48000 Hz in stereo skip 144000 values.
    const std::size_t skipped = std::size_t(position_ * rest.sampleRate) * rest.channels;
    if (skipped >= rest.samples.size()) return;
    rest.samples.erase(rest.samples.begin(), rest.samples.begin() + std::ptrdiff_t(skipped));

    if (!sound_) sound_ = Object().Add<AudioSource>();
    sound_->range = {};
    sound_->ignoresListener = true;
    sound_->clip = AudioClip::FromSamples(std::move(rest));
    sound_->Play();
}

void VideoPlayer::ShowPicture() {
    if (file_->MoveTo(position_) && targetTexture) file_->Paint(targetTexture->Edit());
}

}  // namespace kd
