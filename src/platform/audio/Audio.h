#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Wav.h"
#include "platform/core/Math.h"

namespace kd {

struct Playback;
struct SoundEvent;

/// An event's path, such as "event:/UI/Garage". An empty one plays nothing.
using EventReference = std::string;

enum class StopMode { AllowFadeOut, Immediate };

/// A handle to one use of an event. An empty or released handle ignores every call.
/// Instances run on the engine's real-time clock, so they begin and end alike whether or not anything is heard.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool IsValid() const;
    /// From the beginning; a loop that is already playing carries on.
    void Start();
    void Stop(StopMode mode = StopMode::AllowFadeOut);
    /// Gives the instance up, for every copy of the handle. A sound that is playing runs to its end.
    void Release();
    /// True while paused too.
    bool IsPlaying() const;

    bool IsPaused() const;
    void SetPaused(bool paused);
    float Volume() const;
    void SetVolume(float volume);
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);
    void SetPosition(Vec3 position);

private:
    std::shared_ptr<Playback> playback_;
};

/// A handle to a mixing bus. A bus also governs those below it: "bus:/" holds "bus:/Music".
class Bus {
public:
    Bus() = default;
    explicit Bus(std::string path) : path_(std::move(path)) {}

    bool IsValid() const { return !path_.empty(); }
    float Volume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void SetMute(bool muted);
    bool IsPaused() const;
    void SetPaused(bool paused);

private:
    std::string path_;
};

namespace Audio {

/// Makes an event known by its path. The first definition of a path holds.
void Define(SoundEvent event);
bool IsDefined(std::string_view path);

/// An unknown event is logged once; its instance keeps its settings but never plays.
EventInstance CreateInstance(std::string_view event);
void PlayOneShot(std::string_view event, Vec3 position = Vec3(0), float volume = 1);
Bus GetBus(std::string path);

/// Holds every sound where it is, including those that start meanwhile.
void PauseAllEvents(bool paused);
bool AreEventsPaused();
/// A suspended mixer is silent and lets the sound card rest.
void SuspendMixer(bool suspended);
bool IsMixerSuspended();

// These govern plain sources only, not events.
float ListenerVolume();
void SetListenerVolume(float volume);
bool IsListenerPaused();
void SetListenerPaused(bool paused);

/// With SoundOutput::Memory, mixes every frame from now on. Nothing is mixed outside a capture.
void StartCapture();
/// Ends the capture and gives what was heard, in stereo. EncodeWav makes a file of it.
Pcm TakeCapture();

}  // namespace Audio
}  // namespace kd
