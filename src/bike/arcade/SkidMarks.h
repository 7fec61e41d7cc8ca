#pragma once

#include "bike/arcade/ArcadeBikeController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace kd {

/// The trail and the smoke of a sliding arcade bike. Both are at or below its object.
class SkidMarks : public Component {
public:
    Ref<TrailRenderer> skidMark;
    Ref<ParticleSystem> smoke;
    Ref<ArcadeBikeController> carController;

private:
    void OnCreate() override {
        skidMark = Object().FindInChildren<TrailRenderer>();
        smoke = Object().FindInChildren<ParticleSystem>();
        skidMark->emitting = false;
        skidMark->width = carController->skidWidth;
    }
    void OnEnable() override { skidMark->SetEnabled(true); }
    void OnDisable() override {
        if (skidMark) skidMark->SetEnabled(false);
    }
    void OnPhysicsStep() override {
        skidMark->emitting = carController->IsSkidding();
        if (!skidMark->emitting) return smoke->Stop();
        if (!smoke->IsPlaying()) smoke->Play();
    }
};

}  // namespace kd
