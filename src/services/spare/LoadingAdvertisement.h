#pragma once

#include "foundation/data/TracksDescriptions.h"
#include "platform/scene/Component.h"
#include "race_ui/LoadingScreenContent.h"

namespace kd {

/// The label of a wait for an ad. It does not count down.
class LoadingAD : public Component {
public:
    float remainingTime = loadTime();
    bool isAdShown = false;
    Ref<Text> txt;
    int id = 0;

    virtual void ShowAd(int adId);
    static constexpr float loadTime() { return 6; }

private:
    void OnEnable() override;
};

/// Base of a loading screen that makes room for an ad. Times are in real seconds.
class LoadingAdvertisement : public Component {
public:
    static inline int loadingCount = 0;

    LoadingContent loadingUIContent;
    float TotalLoadingTime = 3;
    float RemainingTime = 0;
    bool IsAdShown = false;
    TracksDescriptions& allTracksDescriptions = Shared<TracksDescriptions>();

    virtual void RequestAd() {}
    virtual void ShowAd() {}
    virtual std::string GetRemainingTime() const { return ""; }
    virtual void ShowLoadingText(const std::string& /*text*/) {}
};

/// Shows the next race's card in silence, counts `RemainingTime` down, calls for the ad near the end, and goes.
class VideoInterstitialLoading : public LoadingAdvertisement {
public:
    /// The caption, and the seconds beside it.
    Ref<Text> loadingText, loadingTextComp;

    std::string GetRemainingTime() const override;
    void ShowLoadingText(const std::string& text) override;
    void DisableLoadingText();

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace kd
