#pragma once

#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace kd {

/// The outline of an image, in canvas units. Its edges are smooth at any scale.
struct Shape {
    /// Rounds the corners; half the shorter side or more makes a pill or a disc.
    float radius = 0;
    /// Cuts off the top left and bottom right corners.
    float chamfer = 0;
    /// Leans it to the right within its rectangle, by this much for each unit of height.
    float slant = 0;
    /// Above 0, only a border of this width is drawn.
    float stroke = 0;
    /// The width over which the edge fades, for shadows and glows.
    float blur = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial };
enum class ImageFit { Stretch, Contain, Cover };

/// A coloured shape, with a sprite on it if it has one.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Lettering is always contained.
    ImageFit fit = ImageFit::Stretch;
    Shape shape;

    /// Shades from `color` at the top, or at the left, to this.
    std::optional<Color> gradient;
    bool horizontalGradient = false;

    /// How much is shown, 0..1: from the left, from the bottom, or clockwise from `fillStart`.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillStart = 0;    // degrees clockwise from the top
    float fillSweep = 360;  // degrees when it is full

    void Paint(Brush& brush, Vec2 size) const override;
};

}  // namespace kd
