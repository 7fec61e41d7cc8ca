#pragma once

#include "platform/render/Texture.h"

namespace kd::circuits {

/// The textures that all circuits share, each painted when it is first drawn. Most are pale grain, which takes its
/// colour from the mesh. Reached as Shared<Textures>().
struct Textures {
    static constexpr int CrowdRows = 4;

    Textures();

    TexturePtr asphalt;
    TexturePtr grass;
    TexturePtr gravel;
    TexturePtr land;
    /// Woods and crags, seen from miles away.
    TexturePtr slopes;
    TexturePtr masonry;
    TexturePtr strata;
    TexturePtr waves;
    /// One window in a white wall.
    TexturePtr window;
    /// Sixteen storeys of glass, with the lights on.
    TexturePtr curtainWall;
    TexturePtr wire;
    /// Rows of spectators, sixteen times as wide as they are high.
    TexturePtr crowd;
    TexturePtr halo;
    /// A chevron that points up.
    TexturePtr arrow;
    TexturePtr signs;
};

}  // namespace kd::circuits
