#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

namespace kd {

/// Plays a loop of meshes on its object's renderer, such as cloth in the wind: one pointer a frame, and nothing to draw
/// that a still mesh would not draw.
class MeshFlipbook : public Component {
public:
    std::vector<MeshPtr> frames;
    float framesPerSecond = 12;

private:
    void OnStart() override { renderer_ = Object().Get<MeshRenderer>(); }
    void OnFrame() override;

    Ref<MeshRenderer> renderer_;
    float time_ = 0;
};

}  // namespace kd
