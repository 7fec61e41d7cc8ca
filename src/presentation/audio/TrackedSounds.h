#pragma once

#include <vector>

#include "platform/audio/EventEmitter.h"

namespace kd {

/// The instances and emitters that a component has started, so that they can end with it.
class TrackedSounds {
public:
    std::vector<EventInstance> eventInstances;
    std::vector<Ref<EventEmitter>> eventEmitters;

    EventInstance CreateInstance(const EventReference& event);

protected:
    /// Tracks the emitter, if it is set, and plays it at volume 0.
    void StartSilently(const Ref<EventEmitter>& emitter);
    void StopTrackedSounds();
};

}  // namespace kd
