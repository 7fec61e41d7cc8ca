/*
 * Samples a keyed track, easing between neighbouring keys.
 */
#include "platform/animation/AnimationSet.h"

namespace kd {

Vec3 AnimationKeys::At(float time) const {
    if (keys.empty()) return Vec3(0);
    // Relies on rising times. A key exactly at `time` becomes `last`, so its own value comes out.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    // Between keys at 0.2 and 0.6, time 0.3 is a quarter of the way and eases to about 0.16.
    return glm::mix(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

}  // namespace kd
