#include "platform/audio/Mixer.h"

#include <cstdlib>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/core/Log.h"

namespace kd {
namespace {

/// Gain and pitch ease towards each new value in about this many seconds, so that steps are not heard as steps.
constexpr float GlideTime = 0.03f;
/// Stopping a source clicks, and turning it down does not: it is stopped this long after it was turned down.
constexpr double ReleaseTime = 0.1;
/// A clip that has not been heard for this long gives its memory back.
constexpr double BufferLife = 20;
/// Metres within which a sound surrounds the listener instead of jumping from ear to ear.
constexpr float SourceRadius = 2;
/// Room for many loud sounds at once. The limiter is only the last resort.
constexpr float MasterGain = 0.8f;

void Steer(ALuint source, float gain, float pitch, std::optional<Vec3> position) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    // OpenAL's listener looks down -z.
    if (position) alSource3f(source, AL_POSITION, position->x, position->y, -position->z);
}

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries write their own complaints straight to the terminal, a machine without a sound card being
/// one of them. Our log says what matters once; the rest is only shown with the log on the terminal. This must run
/// before the first OpenAL call, which reads its settings from the environment.
void QuietenSoundLibraries() {
    static const bool once = [] {
        if (Log::ToTerminal()) return true;
        setenv("ALSOFT_LOGLEVEL", "0", 0);  // a level the player set is kept
        // The ALSA error handler is set through the library itself, found at run time: it is not needed to build,
        // and a machine without it has nothing to quieten. The library stays loaded, and the handler with it.
        using Handler = decltype(&SayNothing);
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                setHandler(SayNothing);
            }
        }
        return true;
    }();
    (void)once;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    QuietenSoundLibraries();
    return Open(alcOpenDevice(nullptr), {});
}

// Floats, because OpenAL dithers integer output and silence would not be silent.
std::unique_ptr<Mixer> Mixer::OpenMemory() {
    QuietenSoundLibraries();
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate});
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context) return std::make_unique<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MasterGain);
}

Mixer::~Mixer() {
    for (const auto& [key, channel] : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::Sound(std::uint64_t key, const Voice& voice, float dt) {
    const ALuint buffer = BufferOf(voice.clip);
    Channel& channel = channels_[key];
    channel.lastSounded = now_;
    if (!channel.clip) return StartChannel(channel, voice, buffer);

    const float glide = 1 - std::exp(-dt / GlideTime);
    channel.gain = Lerp(channel.gain, voice.gain, glide);
    channel.pitch = Lerp(channel.pitch, voice.pitch, glide);
    Steer(channel.source, channel.gain, channel.pitch, voice.position);
}

void Mixer::StartChannel(Channel& channel, const Voice& voice, ALuint buffer) {
    channel.clip = voice.clip;
    channel.pitch = voice.pitch;
    // Joining a sound in mid-wave at full gain would click.
    channel.gain = voice.offset > 0 ? 0 : voice.gain;
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_BUFFER, ALint(buffer));
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    alSourcef(channel.source, AL_SEC_OFFSET, float(std::fmod(voice.offset, voice.clip->Seconds())));
    if (voice.position) alSourcef(channel.source, AL_SOURCE_RADIUS, SourceRadius);
    Steer(channel.source, channel.gain, channel.pitch, voice.position);
    alSourcePlay(channel.source);
}

ALuint Mixer::BufferOf(const AudioClipPtr& clip) {
    Buffer& buffer = buffers_[clip];
    buffer.lastSounded = now_;
    if (buffer.name == 0) {
        const Pcm pcm = clip->Samples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                     ALsizei(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
    }
    return buffer.name;
}

void Mixer::EndFrame(float dt) {
    for (auto& [key, channel] : channels_) {
        if (channel.lastSounded == now_) continue;
        channel.gain = 0;
        alSourcef(channel.source, AL_GAIN, 0);
    }
    std::erase_if(channels_, [&](const auto& entry) {
        const bool over = now_ - entry.second.lastSounded > ReleaseTime;
        if (over) alDeleteSources(1, &entry.second.source);
        return over;
    });
    std::erase_if(buffers_, [&](const auto& entry) {
        const bool unused = now_ - entry.second.lastSounded > BufferLife;
        if (unused) alDeleteBuffers(1, &entry.second.name);
        return unused;
    });
    now_ += dt;
}

void Mixer::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

void Mixer::Render(int frames, std::vector<std::int16_t>& samples) {
    std::vector<float> mixed(2 * frames);
    if (frames > 0) alcRenderSamplesSOFT(device_, mixed.data(), frames);
    for (const float sample : mixed) samples.push_back(std::int16_t(std::lround(Clamp(sample, -1, 1) * INT16_MAX)));
}

}  // namespace kd
