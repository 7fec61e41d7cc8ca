/*
 * Feeds two occasions, a change of game state and the app's pause or return, into the derived
 * class's AudioStatus, and plays the one-shots at the player's volume or the event's own.
 */
#include "presentation/audio/SoundService.h"

#include "foundation/Channels.h"
#include "foundation/CoroutineRunner.h"
#include "foundation/data/GameplayData.h"

namespace kd {
namespace {

constexpr float AppResumeDelay = 0.1f;  // real seconds

}  // namespace

SoundService::SoundService()
    : gameplayData(Shared<GameplayData>()),
      sound_Events(Shared<Sound_Events>()),
      OnGameStateChangedEvent(Shared<OnGameStateChanged>()) {}

void SoundService::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, &SoundService::HandleGameStateChanged);
}

void SoundService::PlayOneShotAudio(const EventReference& event, Vec3 position) {
    Audio::PlayOneShot(event, position);
}

void SoundService::PlayOneShotAudio(const EventReference& event, float volume, Vec3 position) {
    // The player's setting scales the request: a SoundVolume of 0.5 and a volume of 0.8 give 0.4.
    Audio::PlayOneShot(event, position, gameplayData.AudioVolume.SoundVolume * volume);
}

void SoundService::SetMasterPause(bool paused) {
    AudioMasterPlayStatus = paused;
    Audio::PauseAllEvents(paused);
}

void SoundService::HandleGameStateChanged(GameState state) {
    // Stored first, because AudioStatus chooses by it.
    currentGameState = state;
    AudioStatus(false);
}

void SoundService::HandleAppPause(bool paused) {
    gamePauseStatus = paused;
    if (paused) return SetMasterPause(true);
    // The service may be gone when the delay ends, hence the check of `self`.
    CoroutineRunner::Instance->WaitForRealTimeDelayAndExecute(
        [self = Ref(*this)] {
            if (self) self->SetAudioMixer();
        },
        AppResumeDelay);
}

void SoundService::SetAudioMixer() {
    // Clears the pause that HandleAppPause set; otherwise a rule that reapplies the flag, as
    // GameplayAudioManager's default case does, would keep the sound paused.
    AudioMasterPlayStatus = false;
    AudioStatus(gamePauseStatus);
}

}  // namespace kd
