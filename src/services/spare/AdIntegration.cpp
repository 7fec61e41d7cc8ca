/*
 * Delays the loading panel and the ad call of an interstitial through CoroutineRunner, and
 * restores the music volume when the notice panel is switched.
 */
#include "services/spare/AdIntegration.h"

#include "foundation/CoroutineRunner.h"
#include "foundation/data/GameDataManager.h"
#include "platform/audio/Audio.h"

namespace kd {

void ResessionInterstitialAdIntegration::ShowAd(float callTime) {
    After(callTime, [this] { ShowAd(); });
}

void ResessionInterstitialAdIntegration::ShowLoadingOfAd(float time) {
    if (!IsActionCounterCompleted()) return;
    AdAvailableAcknowledgement(false);
    After(time, [this] { ShowLoadingPanel(); });
}

void ResessionInterstitialAdIntegration::AdAvailableAcknowledgement(bool status) {
    interstitialNotAvailable->SetActive(status);
    ResumeAudio();
}

void ResessionInterstitialAdIntegration::ResumeAudio() {
    if (GameDataManager::instance)
        Audio::SetListenerVolume(GameDataManager::instance->Game_Data.AudioVolume.MusicVolume);
}

// The runner can outlive this component, so the action holds a weak handle from Life() and is
// skipped if the component has gone by the time the delay ends.
void ResessionInterstitialAdIntegration::After(float seconds, std::function<void()> action) {
    const auto unlessEnded = [life = Life(), action = std::move(action)] {
        if (!life.expired()) action();
    };
    CoroutineRunner::Instance->WaitForRealTimeDelayAndExecute(unlessEnded, seconds);
}

}  // namespace kd
