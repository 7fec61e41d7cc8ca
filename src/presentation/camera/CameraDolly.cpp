/*
 * Eases the object along `travel` in unscaled time, keeping it turned to a fixed point
 * `focusDistance` ahead of its start.
 */
#include "presentation/camera/CameraDolly.h"

namespace kd {

void CameraDolly::OnFrame() {
    elapsed_ += Time::UnscaledDelta();
    // Fast first, then slowing: half the time covers about 0.71 of the way.
    const Vec3 offset = travel * std::sin(Clamp01(elapsed_ / seconds) * Pi / 2);
    Object().SetLocalPosition(start_.position + start_.rotation * offset);
    Object().SetLocalRotation(LookRotation(start_.rotation * (WorldForward * focusDistance - offset)));
}

}  // namespace kd
