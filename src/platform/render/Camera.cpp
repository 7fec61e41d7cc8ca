/*
 * Builds a lens's projection, maps world points to pixels with it, and keeps enabled cameras in
 * the stage's list, where Main looks for the one that fills the screen.
 */
#include "platform/render/Camera.h"

#include "platform/device/Device.h"
#include "platform/render/Stage.h"

namespace kd {

Mat4 Lens::Projection(float aspect) const {
    // Depth precision hangs on the near plane alone, so the far one can leave room for the horizon.
    constexpr float HorizonDistance = 30000;

    Mat4 projection(0);
    if (orthographic) {
        projection[0][0] = 1 / (orthographicSize * aspect);
        projection[1][1] = 1 / orthographicSize;
        projection[2][2] = 2 / (farClip - nearClip);
        projection[3] = {shift, -(farClip + nearClip) / (farClip - nearClip), 1};
        return projection;
    }
    const float zoom = 1 / std::tan(fieldOfView * DegToRad / 2);
    const float depth = HorizonDistance - nearClip;
    projection[0][0] = zoom / aspect;
    projection[1][1] = zoom;
    // The shift sits in the z column because w is z here, so the divide by w leaves it the same at
    // every depth. The orthographic w is 1, so there it is a plain translation.
    projection[2] = {shift, (HorizonDistance + nearClip) / depth, 1};
    projection[3][2] = -2 * HorizonDistance * nearClip / depth;
    return projection;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Shared<Stage>().cameras) {
        if (camera->target || camera->backdrop == Backdrop::Keep) continue;
        // On equal order the later in the list wins, as it draws over the earlier.
        if (!main || camera->order >= main->order) main = camera;
    }
    return main;
}

glm::ivec2 Camera::PixelSize() const {
    return glm::max(target ? target->Size() : Shared<Device>().screenSize, 1);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = PixelSize();
    const Vec3 local = Object().InverseTransformDirection(point - Object().Position());
    const Vec4 clip = Projection(size.x / size.y) * Vec4(local, 1);
    // In perspective, w is 0 level with the eye; such a point is put at the centre instead of
    // dividing by zero.
    const Vec2 offset = clip.w != 0 ? Vec2(clip.x, -clip.y) / clip.w : Vec2(0);
    return {(offset + 1.0f) * size / 2.0f, local.z};
}

void Camera::OnEnable() {
    Shared<Stage>().cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(Shared<Stage>().cameras, this);
}

}  // namespace kd
