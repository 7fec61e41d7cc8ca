/*
 * Plays the promo videos of one slot. CalculateNextUTM picks a video and starts preparing it, and
 * the player's two events carry on: completion shows and plays it and starts the routines, failure
 * drops it and picks again. A small video that ends gives way to the next, while a full-screen one
 * repeats its end until closed.
 */
#include "promo/CrossPromitionVideoAD.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

constexpr glm::ivec2 TargetSize{1280, 720};
constexpr float CheckEvery = 0.3f;  // seconds

}  // namespace

void CrossPromitionVideoAD::OnEnable() {
    rawImage = Object().Get<Image>();
    rawImage->SetEnabled(false);
    videoPlayer = Object().Get<VideoPlayer>();
    videoPlayer->muted = !IsFullScreen(videoType);
    Listen(videoPlayer->prepareCompleted, &CrossPromitionVideoAD::OnVideoPrepareCompleted);
    Listen(videoPlayer->errorReceived, &CrossPromitionVideoAD::OnVideoFailed);
    if (IsFullScreen(videoType)) PrepareFullScreen();
    CalculateNextUTM();
}

void CrossPromitionVideoAD::OnDisable() {
    StopAllRoutines();
    isVideoReadyToPlay = isTimeCalculating = false;
    renderTexture.reset();
    if (videoPlayer) videoPlayer->targetTexture.reset();
    if (rawImage) rawImage->sprite = {};
}

void CrossPromitionVideoAD::OnAppPause(bool paused) {
    // Stopping on resume too keeps a second set of routines from running beside the first.
    // CountDown picks up where it was because the remaining seconds live in a field.
    StopAllRoutines();
    if (!paused && isVideoReadyToPlay) StartRoutines();
}

void CrossPromitionVideoAD::PrepareFullScreen() {
    rewardTxtBG->SetActive(false);
    crossButton->Object().SetActive(false);
    crossButton->interactable = false;
    const bool rewarded = videoType == UTM_Video_Type::REWARDED_VIDEO;
    calculateRemainTime = rewarded ? rewardedWaitingTime : interstitialWaitingTime;
    waitingTxt = rewarded ? "Reward after" : "Skip after";
}

int& CrossPromitionVideoAD::Index() {
    return *std::array{&iconVideoIndex, &bannerVideoIndex, &nativeVideoIndex, &interstitialVideoIndex,
                       &rewardedVideoIndex}
                .at(int(videoType));
}

void CrossPromitionVideoAD::CalculateNextUTM() {
    Calculattions(videoType, Index());
}

void CrossPromitionVideoAD::Calculattions(UTM_Video_Type type, int& index) {
    // Until the new video is prepared, a resume must not start routines for it.
    isVideoReadyToPlay = false;
    rawImage->SetEnabled(false);
    video_ = NextPromo(UTM_Handler::GetList(type), index, screenName);
    if (!video_) return OfferDefault();
    videoPlayer->Prepare(video_->videoPath);
    Offer(*video_);
}

void CrossPromitionVideoAD::OnVideoPrepareCompleted() {
    if (IsFullScreen(videoType)) {
        // The button shows but takes no tap until AllowClosing.
        crossButton->Object().SetActive(true);
        rewardTxtBG->SetActive(true);
        isTimeCalculating = true;
    }
    if (!renderTexture)
        renderTexture = Texture::FromBitmap(Bitmap(TargetSize.x, TargetSize.y, colors::Black), FlatTexture);
    rawImage->sprite = renderTexture;
    rawImage->SetEnabled(true);
    videoPlayer->targetTexture = renderTexture;
    videoPlayer->Play();
    isVideoReadyToPlay = true;
    StartRoutines();
}

// The game stands still behind a full-screen video, so one that never plays must not be waited for.
void CrossPromitionVideoAD::OnVideoFailed(const std::string&) {
    // NextPromo has moved the index past this video, so it steps back by the number erased: with 3
    // videos and the second failing, index 2 becomes 1, where the third now sits.
    Index() -= int(std::erase(UTM_Handler::GetList(videoType), video_));
    CalculateNextUTM();
    if (video_) return;
    if (IsFullScreen(videoType)) {
        AllowClosing();
    } else {
        DisableUTMButton();
    }
}

void CrossPromitionVideoAD::StartRoutines() {
    // After the countdown has ended, a resume restarts just the repeat check.
    if (isTimeCalculating) Run(CountDown());
    Run(RepeatVideo());
}

Routine CrossPromitionVideoAD::CountDown() {
    // The count drops before it is written: 11 shows 10s to 1s, and 6 shows 5s to 1s, each for one
    // second.
    while (calculateRemainTime > 1) {
        calculateRemainTime -= 1;
        rewardWaitingTxt->text = fmt::format("{} {}s", waitingTxt, int(calculateRemainTime));
        co_await RealSeconds(1);
    }
    AllowClosing();
}

void CrossPromitionVideoAD::AllowClosing() {
    isTimeCalculating = false;
    rewardTxtBG->SetActive(false);
    crossButton->Object().SetActive(true);
    crossButton->interactable = true;
}

Routine CrossPromitionVideoAD::RepeatVideo() {
    while (true) {
        co_await RealSeconds(CheckEvery);
        if (videoPlayer->IsPlaying()) continue;
        // Completion of the next video starts a new RepeatVideo, so this one must end.
        if (!IsFullScreen(videoType)) co_return CalculateNextUTM();
        // Replays the last 1.5 seconds; waiting 1.2 here and 0.3 at the loop's top adds up to that
        // length.
        videoPlayer->Play(videoPlayer->Length() - videoRepeatingTime);
        co_await RealSeconds(videoRepeatingTime - CheckEvery);
    }
}

void CrossPromitionVideoAD::ButtonClickOpenURL(std::string url, const std::string& name) {
    if (video_) UTM_Handler::Instance()->VideoClicked(video_, videoType);
    PromoSlot::ButtonClickOpenURL(std::move(url), name);
}

}  // namespace kd
