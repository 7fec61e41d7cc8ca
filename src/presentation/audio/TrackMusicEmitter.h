#pragma once

#include "platform/audio/EventEmitter.h"
#include "race/Trigger.h"

namespace kd {

/// A trigger volume whose music plays while the player is inside it, until the race is over.
class TrackMusicEmitter : public Trigger {
public:
    Ref<EventEmitter> musicEmitter;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kd
