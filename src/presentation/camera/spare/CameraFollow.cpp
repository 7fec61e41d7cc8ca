/*
 * Eases yaw and height from the camera's own current pose, so no state is kept between frames.
 */
#include "presentation/camera/spare/CameraFollow.h"

namespace kd {

void CameraFollow::OnLateFrame() {
    if (!target) return;
    SceneObject& self = Object();
    const float dt = Time::Delta();
    const float yaw = LerpAngle(self.EulerAngles().y, target->EulerAngles().y, rotationDamping * dt);

    Vec3 position = target->Position() - Euler(0, yaw, 0) * WorldForward * distance;
    // Height is eased apart from the horizontal place, which stays exactly `distance` behind along
    // the eased yaw.
    position.y = Lerp(self.Position().y, target->Position().y + height, heightDamping * dt);
    self.SetPosition(position);
    self.LookAt(target->Position());
}

}  // namespace kd
