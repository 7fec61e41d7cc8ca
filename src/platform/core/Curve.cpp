/*
 * Joins the keys with cubic pieces whose slopes are worked out from neighbouring keys on each
 * call, so nothing needs refreshing when keys change.
 */
#include "platform/core/Curve.h"

namespace kd {
namespace {

// Keys at the same time give 0 instead of a division by zero.
float Secant(Vec2 a, Vec2 b) {
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

// The harmonic mean of the two secants, and zero at a peak, keeps a cubic between its keys.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t i) {
    if (i == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Secant(keys[i], keys[i + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is positive even among
    // keys that share a time.
    const auto next = std::size_t(std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin());
    if (next == 0) return keys.front().y;
    if (next == keys.size()) return keys.back().y;

    const Vec2 a = keys[next - 1];
    const Vec2 b = keys[next];
    const float span = b.x - a.x;
    const float t = (time - a.x) / span;
    const float u = 1 - t;
    // The first term eases from a to b; the second is zero at both keys and only bends the curve
    // to their slopes.
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) +
           span * t * u * (SlopeAt(keys, next - 1) * u - SlopeAt(keys, next) * t);
}

}  // namespace kd
