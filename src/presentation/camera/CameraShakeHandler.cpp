/*
 * Offsets the camera at random from where it stands each frame; unless something places it afresh
 * first, the offsets add up.
 */
#include "presentation/camera/CameraShakeHandler.h"

namespace kd {

void CameraShakeHandler::OnFrame() {
    originalPos = Object().LocalPosition();
    shakeAmount = ShakeIsActive ? Lerp(shakeAmount, shakeAmountTarget, Time::Delta()) : 0;
    // A paused picture stands still.
    if (ShakeIsActive && Time::Delta() > 0) {
        Object().SetLocalPosition(originalPos + random_.InsideUnitSphere() * shakeAmount);
    }
}

}  // namespace kd
