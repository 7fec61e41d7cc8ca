/*
 * Rasterizes a glyph on its first request, packs it left to right on shelves in a large texture
 * page, and answers later requests from a map. The cursor and shelf height describe the newest
 * page alone; glyphs on older pages hold their own page pointer.
 */
#include "platform/text/GlyphAtlas.h"

#include <utility>

#include "platform/text/Font.h"

namespace kd {
namespace {

constexpr int PageSize = 1024;
/// Clear pixels round each glyph, for its edge to fade into.
constexpr int Border = 1;
/// The white square in the corner of each page, in which plain shapes find their white point.
constexpr int WhiteSize = 4;
constexpr TextureOptions PageOptions{
    .repeat = false, .mipmaps = false, .reducible = false, .whitePoint = Vec2(WhiteSize / 2.0f / float(PageSize))};

TexturePtr NewPage() {
    // White even where clear, so that packing writes coverage into alpha alone and the vertices
    // supply the colour.
    Bitmap pixels(PageSize, PageSize, colors::White.WithAlpha(0));
    for (int y = 0; y < WhiteSize; ++y) {
        for (int x = 0; x < WhiteSize; ++x) pixels.At(x, y) = colors::White;
    }
    return Texture::FromBitmap(std::move(pixels), PageOptions);
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, char32_t character, int pixelsPerEm) {
    // References handed out stay valid as more glyphs arrive, because std::map does not move its
    // entries.
    const auto [entry, isNew] = glyphs_.try_emplace({&font, character, pixelsPerEm});
    if (isNew) entry->second = Pack(font, character, pixelsPerEm);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const Font& font, char32_t character, int pixelsPerEm) {
    const GlyphImage image = font.Rasterize(character, std::min(pixelsPerEm, MaxPixelsPerEm));
    if (image.coverage.empty()) return {};

    const glm::ivec2 size(image.width + 2 * Border, image.height + 2 * Border);
    // A full row starts a new shelf under the tallest glyph of the old one.
    if (cursor_.x + size.x > PageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (!page_ || cursor_.y + size.y > PageSize) {
        page_ = NewPage();
        // Starting at x 4 with a shelf 4 high keeps both this shelf and the next off the white
        // square.
        cursor_ = {WhiteSize, 0};
        shelfHeight_ = WhiteSize;
    }
    Bitmap& pixels = page_->Edit();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            pixels.At(cursor_.x + Border + x, cursor_.y + Border + y).a = image.coverage[y * image.width + x];
        }
    }

    const Vec2 corner = Vec2(cursor_) / float(PageSize), extent = Vec2(size) / float(PageSize);
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    // The area is y up: a top of 20 and a height of 26 put its lower edge at -7, border included.
    return {page_,
            {corner.x, corner.y, extent.x, extent.y},
            {float(image.left - Border), float(image.top - image.height - Border), float(size.x), float(size.y)}};
}

}  // namespace kd
