/*
 * Runs the two loading cards, each of which reacts only to its own panel state, fills its texts
 * and hides the banner. The first also plays its tips and then moves the game on to the cutscene.
 */
#include "race_ui/LoadingPanels.h"

#include "foundation/GameStateController.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

namespace kd {

void PreparingAssets_Loading::HandleGameStateChanged(GameState state) {
    if (state != PanelUIState) return;
    LevelIsLoading = true;
    MaxLoadingTime = float(loadingText.size());
    allTracksDescriptions.SetLoadingScreenContent(loadingUIContent);
    AnimateTitleObject();
    LoadingSlider->fillAmount = 0;
    // A race that the menu starts never shows the other loading panel, and would keep the menu's banner.
    if (AdManager::Instance) AdManager::Instance->HideBanner();
    Run(LoadingScene());
}

Routine PreparingAssets_Loading::LoadingScene() {
    constexpr float TipsPerSecond = 2;
    co_await RealSeconds(0.5f);
    // The tips advance by game time, so a scale left at 0 would hold the loop for good.
    Time::SetScale(1);
    for (float tip = 0; tip < MaxLoadingTime;) {
        LoadingTextComponent->text = loadingText.at(std::size_t(tip));
        // The whole part of `tip` is the index, and the loop ends before it reaches the number of
        // tips. Six tips take 6 / 2 = 3 seconds.
        tip += TipsPerSecond * Time::Delta();
        LoadingSlider->fillAmount = tip / MaxLoadingTime;
        co_await NextFrame();
    }
    co_await RealSeconds(1);
    GameStateController::Instance->ChangeGameState(GameState::CUTSCENE);
}

void LoadingPanel::HandleGameStateChanged(GameState state) {
    if (state != PanelUIState) return;
    Log::Info("HandleGameStateChanged : {} : new state: [{}] {}", state, state, Shared<Device>().Now().ToString());
    allTracksDescriptions.SetLoadingScreenContent(loadingUIContent);
    AnimateTitleObject();
    if (AdManager::Instance) AdManager::Instance->HideBanner();
}

Routine LoadingPanel::LoadingScene() {
    co_await RealSeconds(1);
    // With the default of 2 this adds about 1.67 seconds to the first one.
    co_await Seconds(MaxLoadingTime / 1.2f);
}

}  // namespace kd
