#pragma once

#include "platform/render/Overlay.h"
#include "platform/ui/WidgetTree.h"

namespace kd {

class Font;
class GlyphAtlas;

/// Draws for one widget, in that widget's own units.
class Brush {
public:
    Brush(Overlay& overlay, GlyphAtlas& atlas, const PlacedWidget& widget)
        : overlay_(overlay), atlas_(atlas), widget_(widget) {}

    /// The length of a pixel while the widget is not scaled.
    float Pixel() const { return 1 / widget_.pixelsPerUnit; }
    bool IsTurned() const { return widget_.toScreen[0].y != 0; }

    /// `vertices` come in the widget's units.
    void Triangles(const TexturePtr& texture, std::span<OverlayVertex> vertices,
                   std::span<const std::uint32_t> indices);
    /// `pen` is on the baseline.
    void Glyph(const Font& font, char32_t character, Vec2 pen, float fontSize, Color color);

private:
    Color32 Shaded(Color color) const;

    Overlay& overlay_;
    GlyphAtlas& atlas_;
    const PlacedWidget& widget_;
};

}  // namespace kd
