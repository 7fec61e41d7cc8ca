#pragma once

#include "content/models/SpareParts.h"
#include "foundation/data/GameEnums.h"
#include "platform/render/Texture.h"

// Photographs of the real models on a clear background. Each is taken once, when it is first shown.

namespace kd {

/// A bike of the catalogue from the side and a little ahead, 8:5.
TexturePtr BikePicture(int bikeIndex);
/// A rider skin from the belt up, square.
TexturePtr RiderPicture(int skinIndex);
/// A spare part of grade 0, 1 or 2, square.
TexturePtr SparePartPicture(SparePart part, int grade);
/// A cup's trophy, square.
TexturePtr TrophyPicture(CategoryClass cup);

}  // namespace kd
