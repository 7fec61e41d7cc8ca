#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Turns its object slowly. The showroom's platform keeps the time, and every bike that stands on it follows.
class Turntable : public Component {
public:
    bool isPlatform = false;

private:
    static constexpr float DegreesPerSecond = -8;
    static inline Ref<Turntable> Platform;

    void OnEnable() override {
        if (isPlatform) Platform = this;
        OnLateFrame();
    }
    void OnFrame() override { angle_ = Repeat(angle_ + DegreesPerSecond * Time::UnscaledDelta(), 360); }
    void OnLateFrame() override {
        if (Platform) Object().SetLocalEulerAngles({0, Platform->angle_, 0});
    }

    float angle_ = 0;
};

}  // namespace kd
