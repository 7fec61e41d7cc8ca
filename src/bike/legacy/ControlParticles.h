#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

class MotorController;
class ParticleSystem;

/// The older bike's dirt and, for the player, the streaks of speed.
class ControlParticles : public Component {
public:
    struct DirtParticleInfo {
        std::string groundTags;
        Color groundColors;
        int MaterialNumber = 0;
    };

    Ref<ParticleSystem> dirt;
    float emitionConstant = 3;
    std::vector<DirtParticleInfo> dirtParticlesInfo;

    /// Of the last known ground under the rear wheel.
    int GetGroundIndex() const { return groundIndex_; }

private:
    void OnStart() override;
    void OnFrame() override;

    void FindSpeedParticles();

    Ref<MotorController> bike_;
    Ref<ParticleSystem> speedParticles_;
    int groundIndex_ = 0;
};

}  // namespace kd
