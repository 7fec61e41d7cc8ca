#pragma once

#include "platform/scene/Component.h"

namespace kd {

class DrawQueue;

/// A component that cameras see while it is enabled and its object is on one of their layers.
class Drawable : public Component {
public:
    /// Adds what the queue's view can see of it. Called once for each camera and shadow map of a drawn frame.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kd
