/*
 * Covers the moments between the finish and the results screen. One panel animates its banner when
 * its state comes up; the other plays the finish sound, brings the camera's near plane in, and
 * runs a timed routine that ends by changing the state to LEVELCOMPLETE.
 */
#include "race_ui/results/PreCompletePanel.h"

#include "foundation/GameStateController.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "presentation/camera/BikeCamera.h"
#include "services/AdManager.h"

namespace kd {

void PreCompletePanel::HandleGameStateChanged(GameState state) {
    if (state != PanelUIState) return;
    UIStateIsActive = true;
    Log::Info("Setting LevelComplete Stats{}", state);
    AnimatePanelTransform();
    // Half a second's delay starts the text after the panel's own animation has begun.
    Invoke(&PreCompletePanel::AnimatePreCompleteText, 0.5f);
    Log::Info("HandleGameStateChanged : {} : new state: [{}] {}", PanelUIState, state,
              Shared<Device>().Now().ToString());
}

void PreCompletePanel::AnimatePreCompleteText() {
    Pre_Complete_Animator->SetTrigger("Play_Anim");
}

void PreLevelCompletePanel::HandleGameStateChanged(GameState state) {
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->LevelComplete_Sound();
    Log::Info("Pre - Complete ");
    // The views that follow the finish sit on the bike itself.
    BikeCamera::Instance->Object().Get<Camera>().nearClip = 0.01f;
    Run(AwaitResults());
}

// The results follow about 6.7 seconds after the finish at normal speed. The interstitial is not
// awaited, so the second wait runs the same with or without an ad manager.
Routine PreLevelCompletePanel::AwaitResults() {
    co_await Seconds(2);
    if (AdManager* ads = AdManager::Instance.Get()) {
        ads->HideBanner();
        ads->ShowInterstitial();
    }
    co_await RealSeconds(4.7f);
    Log::Info("Level Complete ");
    GameStateController::Instance->ChangeGameState(GameState::LEVELCOMPLETE);
}

}  // namespace kd
