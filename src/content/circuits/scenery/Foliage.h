#pragma once

#include "content/circuits/Theme.h"
#include "platform/render/Bitmap.h"

namespace kd::circuits {

/// Each kind of plant is painted this many ways.
inline constexpr int PlantVariants = 2;

/// The width and height of a grown plant, in metres.
Vec2 PlantSize(Plant kind);
/// A column for each planting and a row for each variant, the plants standing on the cells' bottom edges.
Bitmap PaintFoliage(const std::vector<Planting>& plants);

}  // namespace kd::circuits
