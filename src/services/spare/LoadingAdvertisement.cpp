#include "services/spare/LoadingAdvertisement.h"

#include "platform/audio/Audio.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

constexpr float FirstWait = 4;
/// The share of the loading time that is left when the ad is due.
constexpr float AdShare = 0.3f;

}  // namespace

void LoadingAD::OnEnable() {
    isAdShown = false;
    remainingTime = FirstWait;
    txt->text = fmt::format("({})", remainingTime);
}

void LoadingAD::ShowAd(int adId) {
    id = adId;
    remainingTime = loadTime();
}

void VideoInterstitialLoading::OnEnable() {
    Audio::SetListenerVolume(0);
    IsAdShown = false;
    // Otherwise a second showing would find its time used up, and never end.
    if (RemainingTime <= 0) RemainingTime = TotalLoadingTime;
    Shared<LoadingScreenContent>().SetLoadingScreenContent(loadingUIContent);
    ShowLoadingText(GetRemainingTime());
    RequestAd();
}

void VideoInterstitialLoading::OnFrame() {
    RemainingTime -= Time::UnscaledDelta();
    ShowLoadingText(GetRemainingTime());
    if (RemainingTime <= 0) {
        Object().SetActive(false);
    } else if (RemainingTime < AdShare * TotalLoadingTime && !std::exchange(IsAdShown, true)) {
        ShowAd();
    }
}

std::string VideoInterstitialLoading::GetRemainingTime() const {
    return std::to_string(int(RemainingTime));
}

void VideoInterstitialLoading::ShowLoadingText(const std::string& text) {
    loadingTextComp->text = text;
}

void VideoInterstitialLoading::DisableLoadingText() {
    loadingText->SetEnabled(false);
    loadingTextComp->SetEnabled(false);
}

}  // namespace kd
