/*
 * Records where the object has been and draws a quad between each two joined points. OnLateFrame
 * drops points past their lifetime at the front and adds new ones at the back, so the deque stays
 * in order of age.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/DrawQueue.h"

namespace kd {

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    while (!points_.empty() && now - points_.front().time > lifetime) points_.pop_front();

    // The exchange comes before the return so that a pause is remembered: the first point after it
    // is unjoined, and is added whatever the spacing.
    const bool joined = std::exchange(wasEmitting_, emitting) && !points_.empty();
    if (!emitting) return;
    const Vec3 position = Object().Position();
    if (!joined || glm::distance(position, points_.back().position) >= minSpacing) {
        points_.push_back({position, now, joined});
    }
}

void TrailRenderer::Submit(DrawQueue& queue) {
    // Above any paint on the road.
    constexpr int MarkLayer = 4;

    if (!queue.IsColorPass() || points_.size() < 2) return;
    queue.BeginQuads({.blend = blend, .decalLayer = flat ? MarkLayer : 0}, points_.back().position);

    const auto edge = [&](const Point& point, Vec3 along) {
        const Vec3 facing = flat ? WorldUp : queue.Viewpoint().eye.position - point.position;
        const Vec3 side = Normalized(glm::cross(facing, along)) * (width / 2);
        // With a lifetime of 2, a point 0.5 seconds old keeps 75% of the alpha.
        const Color faded = color.WithAlpha(color.a * (1 - float(Time::Now() - point.time) / lifetime));
        return std::array<Vertex, 2>{
            {{.position = point.position - side, .color = faded}, {.position = point.position + side, .color = faded}}};
    };
    std::optional<std::array<Vertex, 2>> last;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (!points_[i].joined) {
            last.reset();
            continue;
        }
        const Vec3 along = points_[i].position - points_[i - 1].position;
        // Starting from the last quad's end edge leaves no crack at a bend.
        const auto from = last.value_or(edge(points_[i - 1], along));
        const auto to = edge(points_[i], along);
        queue.AddQuad({from[0], from[1], to[1], to[0]});
        last = to;
    }
}

}  // namespace kd
