#pragma once

#include "platform/core/Enum.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/TrackedSounds.h"

namespace kd {

KD_ENUM(AudioClipType, Mainmenu = 0, Gameplay = 1, BackButtonClick = 2, ConfirmButtonClick = 3, ErrorButtonClick = 4,
        FinishAreaCelebration = 5, PlayerHitObstacle = 6);

/// The menu's sound service: its music, its interface sounds and its pause rule.
class AudioManager : public SoundService, public TrackedSounds {
public:
    static inline Ref<AudioManager> Instance;

    EventInstance ambienceEventInstance;
    EventInstance musicEventInstance;
    Bus BGM;
    Bus SFX;
    Bus MASTER;
    EventReference ButtonClickForward;

    void PlayPanelOpenSound() { Play(sound_Events.UIPopUpSound); }
    void PlayErrorSound() { Play(sound_Events.WarningSound); }
    void PlayRewardCollection() { Play(sound_Events.ItemPurchasedSound); }

    void AudioStatus(bool status) override;
    void SuspendAudioMixer(bool pauseStatus);

    void InitializeMusic(const EventReference& event);
    void InitializeAmbience(const EventReference& event);
    /// A Fault when the object has no emitter.
    EventEmitter& InitializeEventEmitter(const EventReference& event, SceneObject& object);
    void SetAmbienceParameter(std::string_view name, float value) { ambienceEventInstance.SetParameter(name, value); }
    void UpdateMusic(float volume) { musicEventInstance.SetVolume(volume); }
    /// Emitters keep their own volumes; the effects bus is what the settings turn down.
    void UpdateSound(float /*volume*/) {}
    void PlayLoopingAudio(AudioClipType type);
    static float GetDelayTimer() { return 3.5f; }

private:
    void OnCreate() override;
    void OnStart() override { Run(StartMusic()); }
    void OnDestroy() override;
    void OnAppFocus(bool focused) override { AudioMasterPlayStatus = !focused; }
    void OnAppPause(bool paused) override;

    Routine StartMusic();
    void CleanUp();
};

}  // namespace kd
