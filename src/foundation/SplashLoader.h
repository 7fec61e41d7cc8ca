#pragma once

#include "platform/scene/Component.h"

namespace kd {

class RectTransform;

/// Drops the splash icon in, then moves on to the services' scene.
class SplashLoader : public Component {
public:
    int AnimationLoadingTime = 1;  // seconds
    Ref<RectTransform> LoadingIcon;
    Vec3 ScreenOutPosition{0, 1000, 0};

private:
    void OnStart() override { Run(Show()); }
    Routine Show();
};

}  // namespace kd
