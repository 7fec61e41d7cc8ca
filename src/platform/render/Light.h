#pragma once

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"

namespace kd {

/// A lamp. It lights the mesh renderers in its range, but not batched scenery, and casts no shadows.
/// The sun is part of the Environment.
class Light final : public Drawable {
public:
    Color color = colors::White;
    float intensity = 1;
    float range = 5;  // metres; 0 for a lamp that only glows
    /// The width in metres of a halo around the lamp, as bright as the intensity up to 1.
    float glowSize = 0;

    void Submit(DrawQueue& queue) override;
};

}  // namespace kd
