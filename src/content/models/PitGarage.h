#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

/// The room of the showroom, with its furniture and lamps, about a clear floor at the origin. Its backdrop is towards
/// +z.
void BuildPitGarage(SceneObject& root);

/// The platform that the bikes are shown on, and how far its top is above its origin.
void BuildPlatform(SceneObject& root);
inline constexpr float PlatformHeight = 0.07f;

}  // namespace kd
