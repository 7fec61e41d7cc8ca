/*
 * Keeps one race sound service in Instance and turns the game state into the master pause. State
 * changes and the delayed return from an app pause both reach AudioStatus through SoundService,
 * and it decides by currentGameState, so that must be set beforehand. The confetti has its own
 * optional emitter, apart from the one-shots.
 */
#include "presentation/audio/GameplayAudioManager.h"

#include "foundation/GameState.h"

namespace kd {

void GameplayAudioManager::OnCreate() {
    // A duplicate destroys its own object and leaves Instance pointing at the first.
    if (Instance) return Object().Destroy();
    Instance = this;
}

void GameplayAudioManager::OnAppPause(bool paused) {
    if (!Object().IsActive()) return;
    Log::Info("{}OnApplicationPause :::::::::{}", Object().name, paused);
    HandleAppPause(paused);
}

void GameplayAudioManager::PlayConfettiSound(const SceneObject& /*finisher*/) {
    // Another finisher does not restart confetti that is still playing.
    if (confettiSoundEmitter && !confettiSoundEmitter->IsPlaying()) confettiSoundEmitter->Play();
}

void GameplayAudioManager::StopConfettiSound() {
    if (!confettiSoundEmitter) return;
    Log::Info("StopConfettiSound!!!");
    confettiSoundEmitter->Stop();
}

void GameplayAudioManager::AudioStatus(bool status) {
    const std::string& name = Object().name;
    Log::Info("AudioStatus gameplay:{}   ", status);
    // In a state with its own case the switch then sets the flag anew; the default case keeps this
    // pause.
    if (status) SetMasterPause(true);
    switch (currentGameState) {
        case GameState::LOADING:
            Log::Info("{}:Unpause PauseAllEvents", name);
            SetMasterPause(false);
            break;
        case GameState::CUTSCENE:
        case GameState::COUNT_DOWN:
        case GameState::GAMEPLAY:
        case GameState::PRE_COMPLETE:
        case GameState::LEVELCOMPLETE:
        case GameState::PRE_FAIL:
        case GameState::LEVELCOMPLETE_PODIUM:
            Log::Info("{}Unpause PauseAllEvents {}", name, status);
            SetMasterPause(false);
            break;
        case GameState::PAUSED:
            Log::Info("{}--------pause PauseAllEvents {}", name, status);
            SetMasterPause(true);
            break;
        case GameState::LEVELFAIL:
            Log::Info("{}level failed -----pause PauseAllEvents {}", name, status);
            SetMasterPause(true);
            break;
        default:
            Log::Info("{}default -----AudioMasterPlayStatus PauseAllEvents {}", name, status);
            // Applies the flag as earlier calls left it, so a pause set in PAUSED carries over
            // into a state without its own case.
            Audio::PauseAllEvents(AudioMasterPlayStatus);
    }
}

}  // namespace kd
