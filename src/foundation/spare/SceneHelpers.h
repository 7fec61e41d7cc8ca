#pragma once

#include "platform/scene/Component.h"

// Small components that a designer can put on any object.

namespace kd {

class Text;

/// Removes its object some time after it starts.
class Destroyer : public Component {
public:
    bool isDestructable = false;
    float DestroyAfter = 0;  // seconds

private:
    void OnStart() override;
};

/// Gives its object's animator a pace of its own, so that copies do not move in step.
class AnimatorSpeedHandler : public Component {
    void OnStart() override;
};

/// Shows the platform and the smoothed frame rate.
class FPSScript : public Component {
public:
    /// Optional.
    Ref<Text> fpsText;

private:
    void OnFrame() override;

    float frameTime_ = 0;
};

/// Marks an object whose animation set is made by hand.
class CreateAnimationController : public Component {};

}  // namespace kd
