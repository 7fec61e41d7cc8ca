#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace kd {

/// Would mark an object with an icon for whoever is laying out the track. The game has no such icons.
struct IconManager {
    static inline std::vector<TexturePtr> icons;

    static void SetIcon(SceneObject& /*object*/, int /*icon*/) { icons.clear(); }
};

}  // namespace kd
