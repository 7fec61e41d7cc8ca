#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace kd {

/// The rider skins, indexed like the rider catalogue; filled in by the content.
struct BikerTextureHolder {
    std::vector<TexturePtr> BikerTextures;
};

}  // namespace kd
