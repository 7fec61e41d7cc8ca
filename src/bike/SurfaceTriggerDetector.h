#pragma once

#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
class EventEmitter;
class ParticleSystem;

struct SurfaceParticle {
    /// The tag of the surface that throws sparks.
    std::string SurfaceName;
    Ref<ParticleSystem> ParticleToEnable;
    bool isEnabled = true;

    void EnableDisableParticle(bool enable);
};

/// On a rider's knee trigger: sparks and a scraping sound while the player's knee is down.
class SurfaceTriggerDetector : public Component {
public:
    SurfaceParticle ParticleToDetect;
    Ref<EventEmitter> KneeSparksSound;
    bool isColliding = false;
    float volume = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Touch(other, 1); }
    void OnTriggerExit(Collider& other) override { Touch(other, -1); }

    void Touch(const Collider& other, int change);
    void SetVolume(float value);

    Ref<BikeControl> bike_;
    int contacts_ = 0;
};

}  // namespace kd
