/*
 * Sets the camera's place each frame from the bike's position and heading, with the distance
 * smoothed between two limits.
 */
#include "presentation/camera/DynamicCamera.h"

#include "platform/input/Input.h"

namespace kd {

void DynamicCamera::OnCreate() {
    Instance = this;
    currentDistance = maxDistance;
}

void DynamicCamera::OnFrame() {
    constexpr float Height = 3;
    if (!playerTransform) return;

    const float wanted = Shared<Input>().Axis("Vertical") > 0 ? maxDistance : minDistance;
    currentDistance = SmoothDamp(currentDistance, wanted, _velocity, _smoothTime, Time::Delta());
    const Vec3 player = playerTransform->Position();
    Object().SetPosition(player - playerTransform->Forward() * currentDistance + WorldUp * Height);
    // This must follow the move, because the direction to the bike depends on where the camera now
    // stands.
    Object().LookAt(player);
}

}  // namespace kd
