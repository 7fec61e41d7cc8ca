#include "platform/audio/SoundEvent.h"

namespace kd {

float ParameterCurve::At(float value) const {
    const auto next = std::ranges::find_if(points, [&](Vec2 point) { return point.x > value; });
    if (next == points.begin()) return points.empty() ? 1 : next->y;
    const Vec2 previous = *std::prev(next);
    if (next == points.end()) return previous.y;
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, value));
}

// The inverse-distance law, drawn down to nothing over the far half of the range.
float SoundRange::GainAt(float distance) const {
    if (distance <= full) return 1;
    return full / distance * InverseLerp(silent, (full + silent) / 2, distance);
}

}  // namespace kd
