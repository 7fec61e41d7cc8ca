#pragma once

#include "platform/render/WorldSprite.h"

namespace kd {

class Font;

/// One centred line of text in the scene.
class WorldText final : public WorldGraphic {
public:
    std::string text;
    const Font* font = nullptr;  // null for the display font
    float size = 0.3f;           // the height of the em, metres
    /// Of a drop shadow that keeps it readable against the sky.
    Color shadowColor = colors::Black.WithAlpha(0.7f);

    void Submit(DrawQueue& queue) override;

private:
    TexturePtr lettering_;
    std::string letteredText_;
};

}  // namespace kd
