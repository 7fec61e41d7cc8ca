#pragma once

#include "platform/ui/Graphic.h"

namespace kd {

class Font;
struct TextLayout;

/// UTF-8 text. "<color=#ffcc00>gold</color>" and the plain colour names colour a part of it.
/// It is only laid out when it is drawn or measured, so setting it every frame costs a string's copy.
class Text : public Graphic {
public:
    std::string text;
    /// The body font when null.
    const Font* font = nullptr;
    float fontSize = 24;
    Vec2 alignment = anchor::Center;
    bool wrap = false;
    bool richText = true;
    /// Draws the letters a to z as capitals.
    bool capitals = false;
    Color shadow = colors::Clear;

    /// Without its tags.
    std::string PlainText() const;
    /// The room that it takes at its full size; `width` is where it wraps.
    Vec2 PreferredSize(float width) const;
    /// The font size at which it is drawn in a rectangle of this size: it gets smaller rather than spill.
    float SizeIn(Vec2 room) const;

    void Paint(Brush& brush, Vec2 size) const override;

private:
    const TextLayout& Layout() const;

    mutable std::shared_ptr<TextLayout> layout_;
};

}  // namespace kd
