#include "bike/SurfaceTriggerDetector.h"

#include "bike/BikeControl.h"
#include "platform/audio/EventEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace kd {

void SurfaceParticle::EnableDisableParticle(bool enable) {
    if (enable == isEnabled) return;
    isEnabled = enable;
    enable ? ParticleToEnable->Play() : ParticleToEnable->Stop();
}

void SurfaceTriggerDetector::OnStart() {
    bike_ = Object().FindInParents<BikeControl>();
    ParticleToDetect.EnableDisableParticle(false);
    SetVolume(0);
    if (bike_->isAIPlayer) ParticleToDetect.ParticleToEnable->Object().SetActive(false);
}

void SurfaceTriggerDetector::OnFrame() {
    if (bike_->crash) {
        ParticleToDetect.EnableDisableParticle(false);
        return SetVolume(0);
    }
    // A computer rider is silent, and so is the player once the computer has taken over.
    SetVolume(Lerp(volume, isColliding && !bike_->isAIPlayer ? 1 : 0, Time::Delta()));
}

void SurfaceTriggerDetector::Touch(const Collider& other, int change) {
    if (other.Object().tag != ParticleToDetect.SurfaceName) return;
    // Counted, because the knee meets the next piece of the road before it leaves the last.
    contacts_ = std::max(contacts_ + change, 0);
    isColliding = contacts_ > 0;
    ParticleToDetect.EnableDisableParticle(isColliding);
}

void SurfaceTriggerDetector::SetVolume(float value) {
    volume = value;
    if (KneeSparksSound) KneeSparksSound->SetVolume(value);
}

}  // namespace kd
