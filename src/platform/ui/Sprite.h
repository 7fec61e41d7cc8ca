#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace kd {

class Font;
class Texture;

/// A picture for a widget, as a value: part of a texture, or lettering that stays crisp at any size. May be empty.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// In texture coordinates; a negative height turns it upside down.
    Rect region{0, 0, 1, 1};
    const Font* font = nullptr;
    std::string lettering;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> picture, Rect part = {0, 0, 1, 1}) : texture(std::move(picture)), region(part) {}
    /// A glyph of the icon font by its name, "trophy".
    static Sprite Icon(std::string_view name);
    /// One line in the display font: a digit, a word. Its capitals are as high as the image.
    static Sprite Lettering(std::string text);

    explicit operator bool() const { return texture || font; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace kd
