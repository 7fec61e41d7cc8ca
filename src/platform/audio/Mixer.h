#pragma once

#include <map>
#include <optional>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace kd {

/// How one clip should sound in this frame.
struct Voice {
    AudioClipPtr clip;
    bool loop = false;
    /// Seconds into the clip, should the voice have to be started.
    double offset = 0;
    float gain = 1;
    float pitch = 1;
    /// In the listener's own axes.
    std::optional<Vec3> position;
};

/// The OpenAL device. It keeps none of the game's state: each frame it is told every voice that should be heard, and
/// it lets the others go. Private to platform/audio.
class Mixer {
public:
    static constexpr int SampleRate = 44100;

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenMemory();

    Mixer(ALCdevice* device, ALCcontext* context);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// `key` names the voice from frame to frame.
    void Sound(std::uint64_t key, const Voice& voice, float dt);
    /// Silences the voices that were not sounded in this frame.
    void EndFrame(float dt);
    /// For the speakers only.
    void SetSuspended(bool suspended);
    /// For the memory device only: appends that many stereo frames.
    void Render(int frames, std::vector<std::int16_t>& samples);

private:
    struct Channel {
        ALuint source = 0;
        AudioClipPtr clip;
        float gain = 0;
        float pitch = 1;
        double lastSounded = 0;
    };
    struct Buffer {
        ALuint name = 0;
        double lastSounded = 0;
    };

    static std::unique_ptr<Mixer> Open(ALCdevice* device, std::vector<ALCint> attributes);
    ALuint BufferOf(const AudioClipPtr& clip);
    void StartChannel(Channel& channel, const Voice& voice, ALuint buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::uint64_t, Channel> channels_;
    std::map<AudioClipPtr, Buffer> buffers_;
    double now_ = 0;
};

}  // namespace kd
