/*
 * Turns shapes and glyphs given in a widget's units into screen vertices for the overlay, applying
 * that widget's transform, brightness and alpha on the way.
 */
#include "platform/ui/Brush.h"

#include "platform/text/GlyphAtlas.h"

namespace kd {

Color32 Brush::Shaded(Color color) const {
    return color.Scaled(widget_.brightness).WithAlpha(color.a * widget_.alpha);
}

void Brush::Triangles(const TexturePtr& texture, std::span<OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    // The caller's vertices are changed in place, so a second call with the same span would
    // transform them twice.
    for (OverlayVertex& vertex : vertices) {
        vertex.position = widget_.ToScreen(vertex.position);
        vertex.color = Shaded(vertex.color.ToColor());
    }
    overlay_.AddTriangles(texture, vertices, indices);
}

void Brush::Glyph(const Font& font, char32_t character, Vec2 pen, float fontSize, Color color) {
    const int wanted = std::max(1, int(std::lround(fontSize * widget_.pixelsPerUnit)));
    // Above the atlas limit the glyph is stretched: 600 wanted pixels give a bitmap at 256 per em,
    // whose texels each cover about 2.34 pixels.
    const int pixelsPerEm = std::min(wanted, GlyphAtlas::MaxPixelsPerEm);
    const GlyphAtlas::Glyph& glyph = atlas_.Get(font, character, pixelsPerEm);
    if (!glyph.page) return;

    // A texel is a pixel and the baseline lies between two rows of them, which keeps small type sharp.
    const float texel = Pixel() * float(wanted) / float(pixelsPerEm);
    const float baseline = widget_.ToScreen(pen).y;
    // Moves a baseline at 10.3 by -0.3 to a whole pixel; turned text has no level baseline to
    // align.
    const Vec2 snap(0, IsTurned() ? 0 : std::round(baseline) - baseline);
    const Color32 shaded = Shaded(color);
    const auto vertex = [&](Vec2 corner) {
        return OverlayVertex{widget_.ToScreen(pen + (glyph.area.Min() + corner * glyph.area.Size()) * texel) + snap,
                             glyph.uv.Min() + Vec2(corner.x, 1 - corner.y) * glyph.uv.Size(), shaded};
    };
    overlay_.AddFan(glyph.page, std::array{vertex(anchor::BottomLeft), vertex(anchor::TopLeft),
                                           vertex(anchor::TopRight), vertex(anchor::BottomRight)});
}

}  // namespace kd
