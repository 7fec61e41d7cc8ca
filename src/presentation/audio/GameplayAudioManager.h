/*
 * Offers the race's sounds by name; the one-shots go through SoundService::Play, which records the
 * frame for HasJustPlayed and plays at this object's position.
 */
#pragma once

#include "platform/audio/EventEmitter.h"
#include "presentation/audio/SoundService.h"

namespace kd {

/// The race's sound service: its one-shots, the celebration at the finish and its pause rule.
class GameplayAudioManager : public SoundService {
public:
    // Filled in OnCreate, so it is empty before that.
    static inline Ref<GameplayAudioManager> Instance;

    Ref<EventEmitter> confettiSoundEmitter;

    void PlayLevelStartCounter() { Play(sound_Events.levelStartCounterSound); }
    void PlayRaceStartSound() { Play(sound_Events.RaceStartSound); }
    void PlayGearChangeSound() { Play(sound_Events.GearChangeSound); }
    void LevelComplete_Sound() { Play(sound_Events.LevelCompleteSound); }
    void LevelFailed_Sound() { Play(sound_Events.LevelFailedSound); }
    void PlayConfettiSound(const SceneObject& finisher);
    void StopConfettiSound();

    void AudioStatus(bool status) override;
    // Sets the master flag, so the pause holds until a later rule clears it.
    void PauseAllSounds() { SetMasterPause(true); }
    // Not tracked here: the caller has to stop and release the instance.
    EventInstance CreateInstance(const EventReference& event) { return Audio::CreateInstance(event); }

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
};

}  // namespace kd
