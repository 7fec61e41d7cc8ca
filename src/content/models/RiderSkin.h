#pragma once

#include "content/models/ModelDesigns.h"
#include "platform/render/Bitmap.h"

/// A rider's skin is one picture with a region for each part. Across a region the part is seen all round, from its left
/// by way of its back, its right and its front; down the region it is seen from its top to its bottom.
namespace kd::skin {

struct Region {
    Rect area;
    float top, bottom;  // heights on the rider at rest
};

inline constexpr Region Torso{{0, 0, 0.625f, 0.5f}, 1.66f, 0.88f};
inline constexpr Region Helmet{{0, 0.52f, 0.625f, 0.34f}, 1.935f, 1.615f};
/// The right limbs; the left ones mirror them.
inline constexpr Region Arm{{0.65f, 0, 0.33f, 0.36f}, 1.62f, 0.90f};
inline constexpr Region Leg{{0.65f, 0.38f, 0.33f, 0.48f}, 1.10f, 0.08f};

/// Plain colours, for small parts.
enum class Swatch { Primary, Secondary, Accent, Dark, Visor, Metal, Count };
Rect AreaOf(Swatch swatch);

Bitmap PaintPicture(const RiderSkin& design);

}  // namespace kd::skin
