#pragma once

#include <deque>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace kd {

/// A ribbon that its object leaves behind, and that fades with age.
class TrailRenderer final : public Drawable {
public:
    bool emitting = true;
    float lifetime = 2;  // seconds
    float width = 0.2f;
    float minSpacing = 0.3f;  // metres between its points
    Color color = colors::White;
    Blend blend = Blend::Alpha;
    /// Lies on the ground, like a tyre mark, and does not face the camera.
    bool flat = true;

    void Clear() { points_.clear(); }
    void Submit(DrawQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool joined;  // to the one before
    };

    void OnLateFrame() override;

    std::deque<Point> points_;
    bool wasEmitting_ = false;
};

}  // namespace kd
