/*
 * Keeps one instance of the menu's sound service, starts its music and decides when sound is
 * paused. Loss of focus is only noted in AudioMasterPlayStatus, which AudioStatus reads when it is
 * next called. On destruction the instance that stayed pauses everything and stops its tracked
 * sounds.
 */
#include "presentation/audio/AudioManager.h"

#include "foundation/GameState.h"

namespace kd {

void AudioManager::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    AudioMasterPlayStatus = false;
    // The buses are fetched only after the check for a duplicate, because OnDestroy takes a valid
    // BGM as the sign that this instance was the one in service.
    BGM = Audio::GetBus("bus:/Music");
    SFX = Audio::GetBus("bus:/SFX");
}

Routine AudioManager::StartMusic() {
    InitializeMusic(sound_Events.MusicClip);
    co_await Seconds(GetDelayTimer());
}

void AudioManager::OnDestroy() {
    // A duplicate that removes itself must not pause the sound of the service that stays.
    if (BGM.IsValid()) CleanUp();
}

void AudioManager::CleanUp() {
    AudioStatus(true);
    StopTrackedSounds();
}

void AudioManager::OnAppPause(bool paused) {
    if (!Object().IsActive()) return;
    Log::Info("{}::: OnApplicationPause :::::::::{}", Object().name, paused);
    HandleAppPause(paused);
}

// True asks for a pause, false for sound. PAUSED stays paused either way, and the five states
// listed first follow the request alone. In the others a lost focus also holds the pause: a call
// with false while unfocused still passes true to PauseAllEvents.
void AudioManager::AudioStatus(bool status) {
    const std::string& name = Object().name;
    const bool staysPaused = status || AudioMasterPlayStatus;
    Log::Info("{} AudioStatus :{}   {}      status: {}", name, status, AudioMasterPlayStatus, staysPaused);
    switch (currentGameState) {
        case GameState::MAIN_MENU:
        case GameState::QUIT:
        case GameState::CUTSCENE:
        case GameState::COUNT_DOWN:
        case GameState::GAMEPLAY:
            Log::Info("{} Unpause PauseAllEvents:: {}", name, status);
            SetMasterPause(status);
            break;
        case GameState::PAUSED:
            Log::Info("{}--------pause PauseAllEvents:: {}", name, status);
            SetMasterPause(true);
            break;
        default: Log::Info("{}------- AudioMasterPlayStatus:: {}", name, status); Audio::PauseAllEvents(staysPaused);
    }
}

void AudioManager::SuspendAudioMixer(bool pauseStatus) {
    Log::Info("SuspendAudioMixer :::{}", pauseStatus);
    Audio::SuspendMixer(pauseStatus);
}

void AudioManager::InitializeMusic(const EventReference& event) {
    musicEventInstance = CreateInstance(event);
    musicEventInstance.Start();
}

void AudioManager::InitializeAmbience(const EventReference& event) {
    ambienceEventInstance = CreateInstance(event);
    ambienceEventInstance.Start();
}

EventEmitter& AudioManager::InitializeEventEmitter(const EventReference& event, SceneObject& object) {
    auto& emitter = object.Get<EventEmitter>();
    emitter.event = event;
    eventEmitters.emplace_back(emitter);
    return emitter;
}

void AudioManager::PlayLoopingAudio(AudioClipType type) {
    Log::Info("Audio: Played looping audio of type {}", NameOf(type));
}

}  // namespace kd
