#pragma once

#include <set>

#include "platform/audio/Playback.h"
#include "platform/device/Device.h"

namespace kd {

class Mixer;

/// Keeps every sound's state on the engine's clock and, when someone listens, tells the mixer what is audible.
/// Private to platform/audio.
class SoundSystem : public Facility {
public:
    struct BusState {
        float volume = 1;
        bool muted = false;
        bool paused = false;
    };

    std::map<std::string, std::shared_ptr<const SoundEvent>, std::less<>> events;
    std::map<std::string, BusState> buses;
    std::vector<Ref<SceneObject>> listeners;
    bool eventsPaused = false;
    bool listenerPaused = false;
    float listenerVolume = 1;

    SoundSystem();
    ~SoundSystem() override;

    /// Null for an unknown event, which is logged once.
    std::shared_ptr<const SoundEvent> Find(std::string_view path);
    void Start(const std::shared_ptr<Playback>& playback);
    /// The same one-shot, started at the same place in this frame: a second start of it would only double its
    /// loudness.
    Playback* Twin(const Playback& playback);

    bool IsSuspended() const { return suspended_; }
    void SetSuspended(bool suspended);
    void StartCapture();
    Pcm TakeCapture();

private:
    void BeginFrame() override;
    void EndFrame() override;
    void AppPaused(bool paused) override;

    /// The bus and all above it, taken together.
    BusState Combined(const std::string& bus) const;
    bool IsHeld(const Playback& playback) const;
    Pose Ears() const;
    void Sound(const Playback& playback, const Pose& ears);
    void RestSpeakers();

    SoundOutput output_;
    std::unique_ptr<Mixer> mixer_;
    std::vector<std::shared_ptr<Playback>> active_;
    std::set<std::string, std::less<>> unknown_;
    std::uint32_t runs_ = 0;
    std::uint64_t frames_ = 0;
    bool suspended_ = false;
    bool inBackground_ = false;
    Pcm capture_;
    double capturedSeconds_ = 0;
};

}  // namespace kd
