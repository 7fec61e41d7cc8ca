#pragma once

#include "platform/scene/SceneObject.h"

// Small components for dressing a scene.

namespace kd {

/// Turns its object to the left.
class Rotate : public Component {
public:
    float speed = 0.75f;  // degrees a frame, whatever the frame's length

private:
    void OnFrame() override { Object().Rotate({0, -speed, 0}); }
};

/// Marks a rider who stands on a podium.
class PodiumBiker : public Component {};

/// Marks an object that describes a region.
class RegionDetails : public Component {};

}  // namespace kd
