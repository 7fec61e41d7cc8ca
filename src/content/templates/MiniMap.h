#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace kd {

/// Adds a camera that looks down on the mini-map layer and on a mark for each rider, and returns its picture:
/// a square, clear but for those, with the player near the middle and heading up.
TexturePtr BuildMiniMap(Scene& scene);

}  // namespace kd
