/*
 * Runs the quit dialog and ends the game: QuitGame quiets the audio first and leaves the exit to a
 * delayed call of Quitapp.
 */
#include "menus/QuitScreen.h"

#include "foundation/CoroutineRunner.h"
#include "platform/device/Device.h"
#include "presentation/audio/AudioManager.h"
#include "services/AdManager.h"

namespace kd {

void QuitScreen::HandleGameStateChanged(GameState gamestate) {
    // Read before the base handler can change it. The banner is hidden just when this screen
    // closes, not on changes between other states.
    const bool wasOpen = isActive;
    UIBase::HandleGameStateChanged(gamestate);
    if (gamestate == PanelUIState) {
        AnimateTitleObject();
        PanelOpenSound();
    } else if (wasOpen && AdManager::Instance) {
        AdManager::Instance->HideMrecBanner();
    }
}

void QuitScreen::QuitGame() {
    if (AudioManager::Instance) {
        AudioManager::Instance->AudioStatus(true);
        AudioManager::Instance->SuspendAudioMixer(true);
    }
    CoroutineRunner::Instance->WaitForRealTimeDelayAndExecute(Quitapp, 0.1f);
}

void QuitScreen::Quitapp() {
    Shared<Device>().Quit();
}

}  // namespace kd
