/*
 * Each frame has two halves: BeginFrame moves the active playbacks on and drops the finished ones,
 * and EndFrame turns the rest into one mixer voice per audible layer. Playback state advances with
 * or without a mixer, so sounds also end on time in silence. Start puts a playback in the active
 * list, and it leaves in BeginFrame once it is stopped and its level has reached 0. Bus, listener
 * and pause settings are read afresh in each half, so a change needs no notice to playing sounds.
 */
#include "platform/audio/SoundSystem.h"

#include "platform/audio/Mixer.h"
#include "platform/render/Camera.h"

namespace kd {
namespace {

/// Quieter voices than this are not mixed.
constexpr float Inaudible = 0.0005f;
// A source's pitch is raised to at least this, so time still moves forward at a pitch of zero or
// below and a one-shot reaches its end.
constexpr float LowestPitch = 0.01f;

// The layers start together, so the longest one decides. Without layers this is 0, and a one-shot
// ends at its first Advance. Every layer needs a clip.
float Length(const SoundEvent& event) {
    float longest = 0;
    for (const SoundLayer& layer : event.layers) longest = std::max(longest, layer.clip->Seconds());
    return longest;
}

float Product(const std::vector<ParameterCurve>& curves, const Playback& playback) {
    float product = 1;
    for (const ParameterCurve& curve : curves) product *= curve.At(playback.Parameter(curve.parameter));
    return product;
}

/// 0..1, and far apart for neighbouring runs: multiples of the golden ratio.
float Scatter(std::uint32_t run) {
    // The fraction is taken in double before narrowing: runs 1, 2 and 3 give about 0.618, 0.236
    // and 0.854.
    return float(std::fmod(run * std::numbers::phi, 1.0));
}

// A playback without a source is untouched by the listener's pause and volume.
bool ObeysListener(const Playback& playback) {
    return playback.source && !playback.source->ignoresListener;
}

// A source's own pitch replaces the detuning. Otherwise 0..1 is spread to -1..1: with detune 0.05,
// run 1 plays at 1 + 0.05 * 0.236, about 1.012.
float PitchOf(const Playback& playback) {
    if (playback.source) return std::max(playback.source->pitch, LowestPitch);
    return 1 + playback.event->detune * (2 * Scatter(playback.run) - 1);
}

void Advance(Playback& playback, float dt) {
    const SoundEvent& event = *playback.event;
    // The first call after Start only clears the flag, so a sound is heard from its starting point
    // and not one frame into it.
    if (!std::exchange(playback.justStarted, false)) playback.elapsed += dt * (playback.source ? PitchOf(playback) : 1);
    // With a fade of 0.5 s and a dt of 0.1 s the step is 0.2, five frames from end to end. Without
    // a fade, a step of 1 covers the whole range at once.
    playback.level = MoveTowards(playback.level, playback.playing ? 1 : 0, event.fade > 0 ? dt / event.fade : 1);
    // Setting the level to 0 as well skips the fade, so BeginFrame drops a finished one-shot in
    // the same frame.
    if (!event.loop && playback.elapsed >= Length(event)) {
        playback.playing = false;
        playback.level = 0;
    }
}

}  // namespace

SoundSystem::SoundSystem() : output_(Shared<Device>().soundOutput) {
    // For output into memory the mixer is opened by StartCapture instead.
    if (output_ != SoundOutput::Speakers) return;
    mixer_ = Mixer::OpenSpeakers();
    if (!mixer_) Log::Warning("No sound device: playing on in silence");
}

// Defined here because the header only declares Mixer, and unique_ptr needs the complete type to
// delete it.
SoundSystem::~SoundSystem() = default;

std::shared_ptr<const SoundEvent> SoundSystem::Find(std::string_view path) {
    if (const auto found = events.find(path); found != events.end()) return found->second;
    if (!path.empty() && unknown_.emplace(path).second) Log::Warning("Unknown sound event: {}", path);
    return nullptr;
}

void SoundSystem::Start(const std::shared_ptr<Playback>& playback) {
    if (!playback->event) return;
    const SoundEvent& event = *playback->event;
    playback->playing = playback->justStarted = true;
    playback->level = event.loop && event.fade > 0 ? 0 : 1;
    playback->run = ++runs_;
    playback->startFrame = frames_;
    // Any event with a detune starts part of the way in: run 1 of a 10 s loop begins at about 6.18
    // s.
    playback->elapsed = event.detune > 0 ? Scatter(playback->run) * Length(event) : 0;
    // Starting an active playback again resets it under a new run number but must not list it
    // twice, or it would advance twice a frame.
    if (std::ranges::find(active_, playback) == active_.end()) active_.push_back(playback);
}

Playback* SoundSystem::Twin(const Playback& playback) {
    if (!playback.event || playback.event->loop) return nullptr;
    for (const auto& other : active_) {
        // Playbacks with a source or a followed object never match, since those can change volume
        // or place later. Parameters must agree because they steer gain and pitch.
        if (other->event == playback.event && other->startFrame == frames_ && other->playing && !other->source &&
            !other->follows && other->position == playback.position && other->parameters == playback.parameters) {
            return other.get();
        }
    }
    return nullptr;
}

void SoundSystem::BeginFrame() {
    ++frames_;
    for (const auto& playback : active_) {
        // A playback without an event counts as held, which also keeps Advance from dereferencing
        // null.
        if (!IsHeld(*playback)) {
            Advance(*playback, Time::UnscaledDelta());
        } else if (!playback->playing) {
            // A held playback does not fade, so one stopped meanwhile is ended outright. Otherwise
            // it would stay listed and be heard dying away after the hold.
            playback->level = 0;
        }
    }
    std::erase_if(active_, [](const auto& playback) { return !playback->playing && playback->level == 0; });
}

void SoundSystem::EndFrame() {
    if (!mixer_) return;
    const Pose ears = Ears();
    for (const auto& playback : active_) {
        if (!IsHeld(*playback)) Sound(*playback, ears);
    }
    // The mixer is the device's, and goes on in silence while the app is covered.
    mixer_->EndFrame(Time::DeviceDelta());

    if (output_ != SoundOutput::Memory) return;
    capturedSeconds_ += Time::DeviceDelta();
    // Counted from the start of the capture, less the stereo frames already in the buffer, so
    // rounding does not add up over the frames.
    const auto due = std::lround(capturedSeconds_ * Mixer::SampleRate) - long(capture_.samples.size() / 2);
    mixer_->Render(int(due), capture_.samples);
}

SoundSystem::BusState SoundSystem::Combined(const std::string& bus) const {
    BusState combined;
    for (const auto& [path, state] : buses) {
        // A path holds a bus only at a segment boundary: "bus:/music" holds "bus:/music/menu" but
        // not "bus:/musicbox". The root ends in a slash and so needs no further one.
        const bool holds = bus.starts_with(path) && (bus == path || path.ends_with('/') || bus[path.size()] == '/');
        if (!holds) continue;
        combined.volume *= state.volume;
        combined.muted |= state.muted;
        combined.paused |= state.paused;
    }
    return combined;
}

bool SoundSystem::IsHeld(const Playback& playback) const {
    if (!playback.event || playback.paused || suspended_ || inBackground_) return true;
    // ignoresPause lifts only this pause; suspension, the background, the listener's pause and a
    // paused bus still hold the event.
    if (eventsPaused && !playback.event->ignoresPause) return true;
    return (listenerPaused && ObeysListener(playback)) || Combined(playback.event->bus).paused;
}

Pose SoundSystem::Ears() const {
    // Only the last listener is asked. If it yields no object, the main camera serves, and without
    // one the default pose.
    const SceneObject* ears = listeners.empty() ? nullptr : listeners.back().Get();
    if (const Camera* camera = ears ? nullptr : Camera::Main()) ears = &camera->Object();
    return ears ? Pose{ears->Position(), ears->Rotation()} : Pose{};
}

void SoundSystem::Sound(const Playback& playback, const Pose& ears) {
    const SoundEvent& event = *playback.event;
    const BusState bus = Combined(event.bus);
    float gain = bus.muted ? 0 : bus.volume * playback.volume * playback.level;
    if (const AudioSource* source = playback.source.Get()) gain *= source->mute ? 0 : source->volume;
    if (ObeysListener(playback)) gain *= listenerVolume;

    Voice voice{.loop = event.loop, .offset = playback.elapsed};
    if (event.range.IsPositioned()) {
        const Vec3 position = playback.follows ? playback.follows->Position() : playback.position;
        // The conjugate of a unit rotation is its inverse, so this is the place as seen from the
        // ears. Turning keeps the length, which GainAt takes as the distance.
        voice.position = glm::conjugate(ears.rotation) * (position - ears.position);
        gain *= event.range.GainAt(glm::length(*voice.position));
    }

    // The run fills the upper 32 bits and the layer's number, from 1, the lower. A layer keeps its
    // key from frame to frame, and a restart gets new ones.
    std::uint64_t key = std::uint64_t(playback.run) << 32;
    for (const SoundLayer& layer : event.layers) {
        // Counted before any skip, so a silent layer does not shift the keys of those after it.
        ++key;
        voice.gain = gain * layer.gain * Product(layer.gainBy, playback);
        // Written as a negation so that a NaN gain is skipped too.
        if (!(voice.gain > Inaudible)) continue;
        // In a one-shot, a short layer drops out while longer ones play on. In a loop only an
        // empty clip is skipped.
        if (layer.clip->Seconds() <= (event.loop ? 0 : playback.elapsed)) continue;
        voice.clip = layer.clip;
        voice.pitch = PitchOf(playback) * Product(layer.pitchBy, playback);
        mixer_->Sound(key, voice, Time::DeviceDelta());
    }
}

void SoundSystem::SetSuspended(bool suspended) {
    suspended_ = suspended;
    RestSpeakers();
}

void SoundSystem::AppPaused(bool paused) {
    inBackground_ = paused;
    RestSpeakers();
}

// At once, since there may be no further frame.
void SoundSystem::RestSpeakers() {
    // The two flags are kept apart, so returning from the background does not end a suspension,
    // nor the reverse.
    if (mixer_ && output_ == SoundOutput::Speakers) mixer_->SetSuspended(suspended_ || inBackground_);
}

void SoundSystem::StartCapture() {
    if (output_ != SoundOutput::Memory) return;
    if (!mixer_) mixer_ = Mixer::OpenMemory();
    if (!mixer_) Log::Error("This OpenAL cannot mix into memory: nothing is captured");
    capture_ = {Mixer::SampleRate, 2};
    capturedSeconds_ = 0;
}

Pcm SoundSystem::TakeCapture() {
    // Dropping the mixer makes the next StartCapture open a new one, and until then EndFrame does
    // nothing.
    if (output_ == SoundOutput::Memory) mixer_.reset();
    return std::exchange(capture_, {});
}

}  // namespace kd
