#pragma once

#include <vector>

#include "platform/core/Color.h"

namespace kd {

/// Lines over the scene for whoever is working on it. Each lasts for the frame in which it is added.
/// Reached as Shared<DebugDraw>().
class DebugDraw {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    /// While false, nothing is kept.
    bool enabled = false;

    void Line(Vec3 from, Vec3 to, Color color = colors::White);
    void Ray(Vec3 from, Vec3 direction, Color color = colors::White) { Line(from, from + direction, color); }
    void Sphere(Vec3 center, float radius, Color color = colors::White);
    void Box(Vec3 center, Vec3 size, Color color = colors::White, Quat rotation = NoRotation);

    const std::vector<Segment>& Segments() const { return segments_; }
    void Clear() { segments_.clear(); }

private:
    std::vector<Segment> segments_;
};

}  // namespace kd
