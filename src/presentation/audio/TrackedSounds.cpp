/*
 * Records instances and emitters as they are created or started, so that one call can stop them
 * all.
 */
#include "presentation/audio/TrackedSounds.h"

namespace kd {

EventInstance TrackedSounds::CreateInstance(const EventReference& event) {
    return eventInstances.emplace_back(Audio::CreateInstance(event));
}

void TrackedSounds::StartSilently(const Ref<EventEmitter>& emitter) {
    if (!emitter) return;
    eventEmitters.push_back(emitter);
    // Muted before it plays, so nothing is heard until the owner raises the volume.
    emitter->SetVolume(0);
    emitter->Play();
}

void TrackedSounds::StopTrackedSounds() {
    for (EventInstance& instance : eventInstances) {
        instance.Stop(StopMode::Immediate);
        instance.Release();
    }
    for (const auto& emitter : eventEmitters) {
        // An emitter may be gone by now.
        if (emitter) emitter->Stop();
    }
}

}  // namespace kd
