#pragma once

#include "content/circuits/scenery/Site.h"
#include "content/circuits/scenery/Textures.h"

namespace kd::circuits {

/// A row of spectators who face -z, a different one each time. `light` is how brightly they are lit.
inline void AddSpectators(Model& model, Random& random, Vec3 foot, float width, float light) {
    constexpr float Height = 2, RowLength = 32, RowShare = 1.0f / Textures::CrowdRows;
    const Rect row{random.Value(), RowShare * float(random.Range(0, Textures::CrowdRows)), width / RowLength,
                   RowShare * 0.97f};
    Panel(model[Surface::Crowd].MapTo(row).Paint(colors::White.Scaled(light)), foot + WorldUp * Height / 2.0f,
          {width, Height});
}

}  // namespace kd::circuits
