/*
 * Puts thin handles in front of the shared SoundSystem. An EventInstance writes its settings
 * straight into a Playback that its copies share, and goes to the system only to start. A Bus
 * holds just a path and looks its state up on each call, so handles with equal paths act on the
 * same bus. The functions in Audio read or change the system itself.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SoundSystem.h"

namespace kd {
namespace {

SoundSystem& System() {
    return Shared<SoundSystem>();
}

}  // namespace

bool EventInstance::IsValid() const {
    return playback_ && !playback_->released;
}

// A one-shot that is still playing starts over. A paused loop counts as playing, so Start neither
// rewinds nor resumes it; that takes SetPaused(false).
void EventInstance::Start() {
    if (IsValid() && !(IsPlaying() && playback_->event->loop)) System().Start(playback_);
}

void EventInstance::Stop(StopMode mode) {
    if (!IsValid()) return;
    // The level is left alone here, and the sound stays audible until it has fallen to 0; an
    // immediate stop skips that fade.
    playback_->playing = false;
    if (mode == StopMode::Immediate) playback_->level = 0;
}

void EventInstance::Release() {
    // Playing is not cleared, and from here on Stop is ignored too, so a loop has to be stopped
    // before it is released.
    if (playback_) playback_->released = true;
}

bool EventInstance::IsPlaying() const {
    return IsValid() && playback_->playing;
}

bool EventInstance::IsPaused() const {
    return IsValid() && playback_->paused;
}

void EventInstance::SetPaused(bool paused) {
    if (IsValid()) playback_->paused = paused;
}

float EventInstance::Volume() const {
    return IsValid() ? playback_->volume : 0;
}

void EventInstance::SetVolume(float volume) {
    if (IsValid()) playback_->volume = volume;
}

float EventInstance::Parameter(std::string_view name) const {
    return IsValid() ? playback_->Parameter(name) : 0;
}

void EventInstance::SetParameter(std::string_view name, float value) {
    if (!IsValid()) return;
    const auto found = playback_->parameters.find(name);
    if (found == playback_->parameters.end()) {
        playback_->parameters.emplace(name, value);
    } else {
        found->second = value;
    }
}

void EventInstance::SetPosition(Vec3 position) {
    if (IsValid()) playback_->position = position;
}

float Bus::Volume() const {
    return IsValid() ? System().buses[path_].volume : 0;
}

void Bus::SetVolume(float volume) {
    if (IsValid()) System().buses[path_].volume = Clamp01(volume);
}

bool Bus::IsMuted() const {
    return IsValid() && System().buses[path_].muted;
}

void Bus::SetMute(bool muted) {
    if (IsValid()) System().buses[path_].muted = muted;
}

bool Bus::IsPaused() const {
    return IsValid() && System().buses[path_].paused;
}

void Bus::SetPaused(bool paused) {
    if (IsValid()) System().buses[path_].paused = paused;
}

namespace Audio {

void Define(SoundEvent event) {
    const auto defined = std::make_shared<const SoundEvent>(std::move(event));
    System().events.emplace(defined->path, defined);
}

bool IsDefined(std::string_view path) {
    return System().events.contains(path);
}

EventInstance CreateInstance(std::string_view event) {
    // The event is looked up once, here; the instance stays silent until Start.
    return EventInstance(std::make_shared<Playback>(Playback{.event = System().Find(event)}));
}

// Several handlers may answer one tap with the same sound; it is heard once, at the loudest of their volumes.
void PlayOneShot(std::string_view event, Vec3 position, float volume) {
    const auto playback =
        std::make_shared<Playback>(Playback{.event = System().Find(event), .position = position, .volume = volume});
    // Two taps at volumes 0.4 and 0.7 give one sound at 0.7, in either order, and the second
    // playback is dropped. The caller gets no handle, so it has no way to stop the sound.
    if (Playback* twin = System().Twin(*playback)) {
        twin->volume = std::max(twin->volume, volume);
    } else {
        System().Start(playback);
    }
}

Bus GetBus(std::string path) {
    return Bus(std::move(path));
}

void PauseAllEvents(bool paused) {
    // Each instance's own paused flag is untouched, so one that was paused by itself stays so when
    // this is lifted.
    System().eventsPaused = paused;
}

bool AreEventsPaused() {
    return System().eventsPaused;
}

void SuspendMixer(bool suspended) {
    System().SetSuspended(suspended);
}

bool IsMixerSuspended() {
    return System().IsSuspended();
}

float ListenerVolume() {
    return System().listenerVolume;
}

void SetListenerVolume(float volume) {
    System().listenerVolume = Clamp01(volume);
}

bool IsListenerPaused() {
    return System().listenerPaused;
}

void SetListenerPaused(bool paused) {
    System().listenerPaused = paused;
}

void StartCapture() {
    System().StartCapture();
}

Pcm TakeCapture() {
    return System().TakeCapture();
}

}  // namespace Audio
}  // namespace kd
