#pragma once

#include "platform/ui/Button.h"

namespace kd {

/// A panel for trying ads out. Only its banner buttons do anything, and they only flip a flag.
class LoadTestAds : public Component {
public:
    Ref<Button> loadInterstitialAdButton, loadBannerAdButton, loadRewarAdButton;
    /// Optional.
    Ref<Button> loadInGameBannerAdButton;
    bool showHideBanner = false;
    bool showHideMrec = false;

private:
    void OnStart() override {
        const auto flip = [this] { showHideBanner = !showHideBanner; };
        loadBannerAdButton->clicked.Subscribe(*this, flip);
        if (loadInGameBannerAdButton) loadInGameBannerAdButton->clicked.Subscribe(*this, flip);
    }
};

/// A button for switching mediators, of which the game has only one.
class TestScript : public Component {
public:
    Ref<Button> TestButton;

    void ChangeMediation() {}

private:
    void OnStart() override { TestButton->clicked.Subscribe(*this, &TestScript::ChangeMediation); }
};

// Markers for the objects that ask for an ad.
class AdCall : public Component {};
class RewardBtnHandler : public Component {};

}  // namespace kd
