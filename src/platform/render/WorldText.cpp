/*
 * Renders the string to a texture when it changes, and draws that as a rectangle, with an offset
 * copy beneath for the shadow.
 */
#include "platform/render/WorldText.h"

#include "platform/text/Font.h"

namespace kd {

void WorldText::Submit(DrawQueue& queue) {
    constexpr int PixelsPerEm = 48;
    constexpr float ShadowOffset = 0.05f;  // ems

    if (text.empty() || !IsSeen(queue, size * float(text.size()))) return;
    if (text != letteredText_) {
        lettering_ = Texture::FromBitmap((font ? *font : Font::Display()).Render(text, PixelsPerEm), IconTexture);
        letteredText_ = text;
    }

    // At size 0.3, 48 pixels span 0.3 metres, so lettering 480 pixels wide is 3 metres wide.
    const Vec2 extent = Vec2(lettering_->Size()) * (size / PixelsPerEm);
    const auto letter = [&](float offset, Color tint) {
        const Rect area{offset - extent.x / 2, -offset - extent.y / 2, extent.x, extent.y};
        SubmitRect(queue, lettering_, Blend::Alpha, area, {0, 0, 1, 1}, tint);
    };
    // Goes first to lie under the letters, and fades with them.
    if (shadowColor.a > 0) letter(ShadowOffset * size, shadowColor.WithAlpha(shadowColor.a * color.a));
    letter(0, color);
}

}  // namespace kd
