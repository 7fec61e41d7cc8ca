/*
 * Builds the pipeline at the first drawn frame, then has listeners fill the emptied overlay before
 * the pipeline draws it.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Device.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/gl/Pipeline.h"

namespace kd {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::BeginFrame() {
    Shared<DebugDraw>().Clear();
}

void Renderer::Draw() {
    if (!pipeline_) pipeline_ = std::make_unique<Pipeline>();
    overlay_.Clear();
    Guarded([&] { paintOverlay.Raise(overlay_); });
    // Raised to at least 1 by 1, so no empty size reaches the pipeline.
    stats_ = pipeline_->DrawFrame(glm::max(Shared<Device>().screenSize, 1), overlay_);
}

}  // namespace kd
