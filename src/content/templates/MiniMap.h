#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace kd {

/// Adds a camera that looks down on a plan of the current track and on a dot for each rider, and returns its picture:
/// a square, clear but for those, with the player in the middle and heading up.
TexturePtr BuildMiniMap(Scene& scene);

}  // namespace kd
