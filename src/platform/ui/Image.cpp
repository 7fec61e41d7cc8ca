/*
 * Paints an image either as lettering, glyph by glyph, or as a mesh: the shape is built in its
 * rectangle, cut down to the fill amount, then given texture coordinates and colours at each
 * point. PictureArea settles where the sprite lies separately from where the shape ends, which
 * lets an outline crop a picture.
 */
#include "platform/ui/Image.h"

#include "platform/text/Font.h"
#include "platform/ui/Brush.h"
#include "platform/ui/ShapeMesh.h"

namespace kd {
namespace {

/// How far the middle of an icon's square lies above its baseline, in ems.
constexpr float IconMiddle = 0.375f;

void PaintLettering(Brush& brush, const Sprite& sprite, Vec2 size, Color color) {
    const Font& font = *sprite.font;
    const bool isIcon = &font == &Font::Icons();
    const float width = font.Width(sprite.lettering);
    // The tighter direction decides: in 100 by 40, text 4 em wide with capitals 0.7 em high gets
    // min(25, 57) = 25. An icon counts as one em high.
    const float fontSize = std::min(size.x / width, size.y / (isIcon ? 1 : font.CapHeight()));
    Vec2 pen = size / 2.0f - Vec2(width / 2, isIcon ? IconMiddle : font.CapHeight() / 2) * fontSize;
    for (const char32_t character : DecodeUtf8(sprite.lettering)) {
        brush.Glyph(font, character, pen, fontSize, color);
        pen.x += font.Advance(character) * fontSize;
    }
}

/// Where the whole of the sprite falls, which may be less or more than the image.
Rect PictureArea(const Image& image, Vec2 size) {
    Vec2 extent = size;
    if (image.sprite.texture && image.fit != ImageFit::Stretch) {
        const Vec2 pixels = glm::max(Vec2(image.sprite.texture->Size()) * glm::abs(image.sprite.region.Size()), 1.0f);
        const Vec2 scales = size / pixels;
        // A 200 by 100 picture in a 100 by 100 image has scales 0.5 and 1: Contain makes it 100 by
        // 50, Cover 200 by 100 starting at x -50.
        extent = pixels * (image.fit == ImageFit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    }
    return {(size.x - extent.x) / 2, (size.y - extent.y) / 2, extent.x, extent.y};
}

ShapeMesh Filled(const Image& image, ShapeMesh mesh, Rect area) {
    const float amount = Clamp01(image.fillAmount);
    if (image.fillMethod == FillMethod::Radial) {
        const float sweep = image.fillSweep * amount;
        return sweep < 360 ? mesh.Sector(area.Center(), image.fillStart, image.fillStart + sweep) : mesh;
    }
    if (amount == 1) return mesh;
    const Vec2 end = area.Min() + area.Size() * amount;
    if (image.fillMethod == FillMethod::Vertical) return mesh.Cut(end, {0, -1});
    // This normal is at right angles to a side leaning by slant, so the end of a part-filled bar
    // runs parallel to its sides.
    return mesh.Cut({end.x, area.Center().y}, {-1, image.shape.slant});
}

}  // namespace

Sprite Sprite::Icon(std::string_view name) {
    Sprite sprite;
    sprite.font = &Font::Icons();
    sprite.lettering = sprite.font->Named(name);
    return sprite;
}

Sprite Sprite::Lettering(std::string text) {
    Sprite sprite;
    sprite.font = &Font::Display();
    sprite.lettering = std::move(text);
    return sprite;
}

void Image::Paint(Brush& brush, Vec2 size) const {
    const Color end = gradient.value_or(color);
    if (size.x <= 0 || size.y <= 0 || fillAmount <= 0 || (color.a <= 0 && end.a <= 0)) return;
    if (sprite.font) return PaintLettering(brush, sprite, size, color);

    const Rect picture = PictureArea(*this, size);
    const Rect area = fit == ImageFit::Contain ? picture : Rect{0, 0, size.x, size.y};
    const bool hasSlopes = shape.radius > 0 || shape.chamfer > 0 || shape.slant != 0 || brush.IsTurned();
    // Straight, level edges without blur get no fade and stay crisp; slopes, curves and strokes
    // fade over at least a pixel.
    const float fade = std::max(shape.blur, hasSlopes || shape.stroke > 0 ? brush.Pixel() : 0);
    const ShapeMesh mesh = Filled(*this, ShapeMesh::Of(shape, area, fade, brush.Pixel()), area);

    std::vector<OverlayVertex> vertices;
    vertices.reserve(mesh.points.size());
    for (const auto& [position, coverage] : mesh.points) {
        // Measured against the picture, not the shape: where Cover puts a picture 200 wide at x
        // -50, an image 100 wide shows shares 0.25 to 0.75.
        const Vec2 share = (position - picture.Min()) / picture.Size();
        const Color shade = Lerp(color, end, horizontalGradient ? position.x / size.x : 1 - position.y / size.y);
        vertices.push_back({position, sprite.region.Min() + Vec2(share.x, 1 - share.y) * sprite.region.Size(),
                            shade.WithAlpha(shade.a * coverage)});
    }
    brush.Triangles(sprite.texture, vertices, mesh.indices);
}

}  // namespace kd
