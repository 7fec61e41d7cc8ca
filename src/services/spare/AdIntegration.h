#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Base of an ad that is announced by a loading panel. Times are in real seconds.
class AdIntegration : public Component {
public:
    std::string AdTypeName;
    std::string adId = "Id Here";
    bool isRequested = false;
    bool isLoaded = false;
    bool isAdShowing = false;
    bool IsNotAdViolationScreen = false;

    virtual void ShowAd() {}
    virtual void ShowAd(float /*callTime*/) {}
    virtual void ShowLoadingOfAd(float /*time*/) {}
    virtual bool IsAdLoaded() const { return isLoaded; }
    virtual bool IsAdShowing() const { return isAdShowing; }
    virtual void ActionCount() {}
};

/// The loading panel of an interstitial that is due once enough actions are counted. It has no ad to show.
class ResessionInterstitialAdIntegration : public AdIntegration {
public:
    std::string staticID = "test-loading-interstitial";
    Ref<SceneObject> loadingInterstitial, interstitialNotAvailable;
    int maxActionCount = 2;
    int currentActionCount = 0;

    using AdIntegration::ShowAd;
    void ShowAd(float callTime) override;
    void ShowLoadingOfAd(float time) override;
    void ActionCount() override { ++currentActionCount; }
    bool IsActionCounterCompleted() const { return currentActionCount >= maxActionCount; }

    /// Shows or hides the notice that there is no ad, and brings the sound back.
    void AdAvailableAcknowledgement(bool status);
    static void ResumeAudio();
    void ShowLoadingPanel() { loadingInterstitial->SetActive(true); }
    void HideLoading() { loadingInterstitial->SetActive(false); }

private:
    /// The first request qualifies.
    void OnStart() override { currentActionCount = maxActionCount; }

    void After(float seconds, std::function<void()> action);
};

}  // namespace kd
