#pragma once

#include "content/models/ModelDesigns.h"
#include "platform/render/Bitmap.h"

/// A bike's paint is one picture, projected onto the bodywork from above and from each side.
namespace kd::livery {

// Texture coordinates of a point in the model's frame.
Vec2 FromAbove(Vec3 point);
Vec2 FromTheSide(Vec3 point);
/// Plain white, for parts that have their own colour.
Rect Unpainted();

Bitmap PaintPicture(const BikeDesign& design, int pixelsPerMetre);

}  // namespace kd::livery
