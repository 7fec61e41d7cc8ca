/*
 * Measures and draws text with FreeType, each typeface being a static object made on first use.
 * MetricsOf reads lengths in font units and caches them in ems for Advance, Width and InkBounds;
 * Rasterize makes one glyph's pixels, and Render combines both into a bitmap of a whole line.
 * FreeType keeps the loaded glyph inside the face, where the next load overwrites it, so
 * MetricsOf, Named and Rasterize hold the mutex while they use the face.
 */
#include "platform/text/Font.h"

#include <bit>
#include <mutex>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Assets.h"
#include "platform/core/Error.h"

namespace kd {

struct Font::Face {
    struct Metrics {
        float advance = 0;
        Rect ink;
    };

    // Returns a copy, so callers hold nothing inside the map once the lock is gone. A character
    // that fails to load keeps zero metrics and is not tried again.
    Metrics MetricsOf(char32_t character) {
        const std::lock_guard lock(mutex);
        const auto [entry, isNew] = metrics.try_emplace(character);
        if (isNew && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics& units = face->glyph->metrics;
            const auto ems = [this](FT_Pos length) { return float(length) / float(face->units_per_EM); };
            entry->second = {
                ems(units.horiAdvance),
                {ems(units.horiBearingX), ems(units.horiBearingY - units.height), ems(units.width), ems(units.height)}};
        }
        return entry->second;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::mutex mutex;
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<std::string, char32_t> names;
};

const Font& Font::Display() {
    static const Font font("fonts/display.ttf");
    return font;
}

const Font& Font::Body() {
    static const Font font("fonts/body.ttf");
    return font;
}

const Font& Font::Icons() {
    static const Font font("fonts/icons.ttf");
    return font;
}

Font::Font(std::string_view assetName) : face_(std::make_unique<Face>()) {
    const std::string path = Assets::Locate(assetName);
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        // A constructor that throws gets no destructor call, so the library is released here. The
        // static in Display, Body or Icons then stays unmade, and the next call tries again.
        FT_Done_FreeType(face_->library);
        throw DataError(std::string(assetName) + ": not a font; delete it and build again");
    }
}

Font::~Font() {
    FT_Done_FreeType(face_->library);
}

std::string Font::Named(std::string_view glyphName) const {
    const std::lock_guard lock(face_->mutex);
    if (face_->names.empty()) {
        FT_UInt glyph = 0;
        for (FT_ULong code = FT_Get_First_Char(face_->face, &glyph); glyph != 0;
             code = FT_Get_Next_Char(face_->face, code, &glyph)) {
            char name[64];
            if (FT_Get_Glyph_Name(face_->face, glyph, name, sizeof name) == 0) face_->names[name] = char32_t(code);
        }
    }
    const auto found = face_->names.find(std::string(glyphName));
    if (found == face_->names.end()) throw Fault("The font has no glyph named " + std::string(glyphName));
    return EncodeUtf8({&found->second, 1});
}

float Font::CapHeight() const {
    return face_->MetricsOf(U'H').ink.height;
}

float Font::Advance(char32_t character) const {
    return face_->MetricsOf(character).advance;
}

float Font::Width(std::string_view text) const {
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += Advance(character);
    return width;
}

Rect Font::InkBounds(std::string_view text) const {
    Bounds bounds;
    float pen = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const Face::Metrics metrics = face_->MetricsOf(character);
        // A space has no ink: it moves the pen but must not stretch the box.
        if (metrics.ink.width > 0) {
            bounds.Include({metrics.ink.Min() + Vec2(pen, 0), 0});
            bounds.Include({metrics.ink.Max() + Vec2(pen, 0), 0});
        }
        pen += metrics.advance;
    }
    return bounds.IsEmpty() ? Rect{} : Rect{bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

GlyphImage Font::Rasterize(char32_t character, int pixelsPerEm) const {
    const std::lock_guard lock(face_->mutex);
    if (FT_Set_Pixel_Sizes(face_->face, 0, pixelsPerEm) != 0 ||
        FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_GlyphSlot glyph = face_->face->glyph;
    GlyphImage image{int(glyph->bitmap.width), int(glyph->bitmap.rows), glyph->bitmap_left, glyph->bitmap_top};
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied singly because pitch, the distance between them in the buffer, may
        // exceed the width.
        const unsigned char* row = glyph->bitmap.buffer + y * glyph->bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

Bitmap Font::Render(std::string_view text, int pixelsPerEm, int margin) const {
    const float scale = float(pixelsPerEm);
    const Rect ink = InkBounds(text);
    // Rounds outwards to whole pixels: ink from 0.0625 to 1.0625 em at 40 pixels per em runs from
    // 2.5 to 42.5, so with a margin of 2 left is 0 and the width 45.
    const int left = int(std::floor(ink.x * scale)) - margin;
    const int top = int(std::ceil(ink.Max().y * scale)) + margin;
    Bitmap bitmap(std::max(1, int(std::ceil(ink.Max().x * scale)) + margin - left),
                  std::max(1, top - int(std::floor(ink.y * scale)) + margin), colors::White.WithAlpha(0));
    float pen = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const GlyphImage glyph = Rasterize(character, pixelsPerEm);
        // The pen stays fractional and is rounded for each glyph, so errors do not add up along
        // the line. Bitmap rows count downwards, hence top minus glyph.top.
        const glm::ivec2 corner(int(std::lround(pen)) + glyph.left - left, top - glyph.top);
        for (int y = std::max(0, -corner.y); y < std::min(glyph.height, bitmap.height - corner.y); ++y) {
            for (int x = std::max(0, -corner.x); x < std::min(glyph.width, bitmap.width - corner.x); ++x) {
                std::uint8_t& alpha = bitmap.At(corner.x + x, corner.y + y).a;
                // The larger value wins, so a glyph's clear pixels do not erase a neighbour it
                // overlaps.
                alpha = std::max(alpha, glyph.coverage[y * glyph.width + x]);
            }
        }
        pen += Advance(character) * scale;
    }
    return bitmap;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xfffd;
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        // The leading ones in the first byte give the sequence's length: 0xE2 has three, leaving 2
        // as its payload, and 0x82 0xAC then make it 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length > 0 ? length - 1 : 0;
        // Stops at a byte that is no continuation, which is then read as a new lead, so a sequence
        // cut short does not swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        characters += length == 1 || length > 4 || missing > 0 ? Replacement : character;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // Cut to a byte, the shifted 0xff80 gives the lead marks 0xC0, 0xE0 and 0xF0 for one, two
        // and three tail bytes; 0x20AC becomes 0xE2 0x82 0xAC.
        bytes += char(tail == 0 ? character : (0xff80 >> tail) | character >> 6 * tail);
        for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6) bytes += char(0x80 | (character >> shift & 0x3f));
    }
    return bytes;
}

}  // namespace kd
