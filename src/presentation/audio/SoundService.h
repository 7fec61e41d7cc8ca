#pragma once

#include "platform/scene/Component.h"
#include "presentation/audio/Sound_Events.h"

namespace kd {

enum class GameState;
struct GameplayData;
struct OnGameStateChanged;

/// What the sound services of the menu and of the race share: the one-shots, and the occasions on which their pause
/// rules run.
class SoundService : public Component {
public:
    /// The master pause flag: while it is set, sound stays paused. It passes from one scene's service to the next.
    static inline bool AudioMasterPlayStatus = false;

    GameplayData& gameplayData;
    Sound_Events& sound_Events;
    OnGameStateChanged& OnGameStateChangedEvent;
    GameState currentGameState{};
    bool gamePauseStatus = false;

    const Sound_Events& GetSound_Events() const { return sound_Events; }

    void PlayButtonClickForward() { Play(sound_Events.ButtonClickForward); }
    void PlayButtonClickBack() { Play(sound_Events.ButtonClickBackward); }
    void PlayOneShotCrash(Vec3 position) { PlayOneShotAudio(sound_Events.CrashSound, 1, position); }
    /// Whether one of its own interface sounds has begun in this frame.
    bool HasJustPlayed() const { return lastPlayFrame_ == Time::FrameCount(); }
    /// At the event's full volume.
    void PlayOneShotAudio(const EventReference& event, Vec3 position);
    /// At `volume` times the player's sound volume.
    void PlayOneShotAudio(const EventReference& event, float volume, Vec3 position);

    /// Pauses or resumes all sound by the game state; `status` asks for a pause.
    virtual void AudioStatus(bool status) = 0;

protected:
    SoundService();

    void Play(const EventReference& event) {
        lastPlayFrame_ = Time::FrameCount();
        PlayOneShotAudio(event, 1, Object().Position());
    }
    /// Sets the master flag, and pauses or resumes to match.
    static void SetMasterPause(bool paused);
    void HandleAppPause(bool paused);

private:
    void OnEnable() override;
    void HandleGameStateChanged(GameState state);
    void SetAudioMixer();

    std::int64_t lastPlayFrame_ = -1;
};

}  // namespace kd
