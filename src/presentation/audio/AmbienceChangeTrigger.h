#pragma once

#include "platform/audio/EventEmitter.h"

namespace kd {

/// A trigger volume whose ambience plays while the player rides through it.
class AmbienceChangeTrigger : public Component {
public:
    /// The one on this object when left empty.
    Ref<EventEmitter> soundEmitter;
    /// The emitter's index in the AmbianceManager.
    int eventReferenceNumber = 0;
    float alphaValue = 0.1f;

    /// Shows the volume to a track's designer.
    void DrawGizmo() const;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kd
