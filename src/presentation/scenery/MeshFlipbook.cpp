/*
 * Runs a clock that wraps at the loop's length and hands the renderer the mesh for that time.
 */
#include "presentation/scenery/MeshFlipbook.h"

namespace kd {

void MeshFlipbook::OnFrame() {
    if (frames.empty() || !renderer_) return;
    const float loop = float(frames.size()) / framesPerSecond;
    time_ = std::fmod(time_ + Time::Delta(), loop);
    // Rounding can bring the product up to the frame count, so the index is held to the last mesh.
    renderer_->mesh = frames[std::min(std::size_t(time_ * framesPerSecond), frames.size() - 1)];
}

}  // namespace kd
