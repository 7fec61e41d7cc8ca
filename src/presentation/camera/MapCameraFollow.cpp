/*
 * Copies the bike's position and yaw to the parent object each frame, once the spawn event has
 * supplied a bike.
 */
#include "presentation/camera/MapCameraFollow.h"

#include "race/SpawningSystem.h"

namespace kd {

void MapCameraFollow::OnStart() {
    thisTransform = Object().Parent();
    SpawningSystem::PlayerBikeSpawned.Subscribe(*this, [this](SceneObject& bike) { targetPlayer = bike; });
}

void MapCameraFollow::OnFrame() {
    if (!targetPlayer) return;
    const Vec3 bike = targetPlayer->Position();
    // Pitch and roll are left out, so the map stays level when the bike leans.
    thisTransform->SetPose({bike.x + offsetX, offsetY, bike.z + offsetZ}, Euler(0, targetPlayer->EulerAngles().y, 0));
}

}  // namespace kd
