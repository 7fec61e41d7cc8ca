#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// Turns its object slowly. The showroom's platform keeps the time, and every bike that stands on it follows.
/// The platform starts again from the same angle each time the garage opens, so that the bike is always shown the same
/// way.
class Turntable : public Component {
public:
    bool isPlatform = false;

private:
    static constexpr float DegreesPerSecond = -8;
    /// Three quarters on, the front to the left.
    static constexpr float GarageAngle = 30;
    static inline Ref<Turntable> Platform;

    void OnEnable() override {
        if (isPlatform) {
            Platform = this;
            Listen(Shared<OnGameStateChanged>().GameEvent, [this](GameState state) {
                if (state == GameState::GARAGE) angle_ = GarageAngle;
            });
        }
        OnLateFrame();
    }
    void OnFrame() override { angle_ = Repeat(angle_ + DegreesPerSecond * Time::UnscaledDelta(), 360); }
    void OnLateFrame() override {
        if (Platform) Object().SetLocalEulerAngles({0, Platform->angle_, 0});
    }

    float angle_ = 0;
};

}  // namespace kd
