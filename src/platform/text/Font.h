#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Bitmap.h"

namespace kd {

/// The shape of one character at one size.
struct GlyphImage {
    int width = 0, height = 0;
    /// From the pen on the baseline to the image's top left corner, in pixels to the right and up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// A typeface. It is read on first use and kept for good. Lengths are in ems unless they say otherwise.
class Font {
public:
    /// Bold, condensed and italic: headings and figures.
    static const Font& Display();
    static const Font& Body();
    static const Font& Icons();
    ~Font();

    /// The UTF-8 character of a named glyph, "trophy" in the icon font. A Fault when there is none.
    std::string Named(std::string_view glyphName) const;

    float CapHeight() const;
    float Advance(char32_t character) const;
    float Width(std::string_view text) const;
    /// The box round the ink of one line, y up from the baseline.
    Rect InkBounds(std::string_view text) const;

    GlyphImage Rasterize(char32_t character, int pixelsPerEm) const;
    /// One line in white with its coverage as alpha, cut to the ink plus `margin` pixels: for signs and textures.
    Bitmap Render(std::string_view text, int pixelsPerEm, int margin = 2) const;

private:
    explicit Font(std::string_view assetName);

    struct Face;
    std::unique_ptr<Face> face_;
};

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace kd
