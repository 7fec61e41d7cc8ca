#pragma once

#include <vector>

#include "platform/audio/EventEmitter.h"

namespace kd {

/// Plays the emitters of a track's ambience zones, which it knows by index.
class AmbianceManager : public Component {
public:
    static inline Ref<AmbianceManager> instance;

    std::vector<Ref<EventEmitter>> ambEventEmitter;
    std::vector<EventReference> ambianceEvents;

    int AddEventInstance(EventEmitter& emitter);
    void PlayAmbiance(int index);
    void StopAmbiance(int index);

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace kd
