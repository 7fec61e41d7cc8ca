#pragma once

#include <map>

#include "platform/render/Texture.h"

namespace kd {

class Font;

/// Packs glyphs into textures as they are first asked for.
class GlyphAtlas {
public:
    static constexpr int MaxPixelsPerEm = 256;

    struct Glyph {
        /// Null for a character without ink.
        TexturePtr page;
        Rect uv;
        /// In pixels from the pen on the baseline, y up.
        Rect area;
    };

    const Glyph& Get(const Font& font, char32_t character, int pixelsPerEm);

private:
    Glyph Pack(const Font& font, char32_t character, int pixelsPerEm);

    std::map<std::tuple<const Font*, char32_t, int>, Glyph> glyphs_;
    TexturePtr page_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace kd
