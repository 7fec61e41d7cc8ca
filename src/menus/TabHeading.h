#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {

/// The heading of a tab of the shop or the calendar.
struct TabHeading {
    Ref<Image> heading;
    Ref<Image> icon;
    Ref<Text> text;

    /// Opaque when selected, else faint.
    void Show(bool isSelected, const Sprite& ground) const {
        heading->sprite = ground;
        heading->color = colors::White.WithAlpha(isSelected ? 1 : 0.05f);
        icon->color = text->color = colors::White.WithAlpha(isSelected ? 1 : 0.5f);
    }
};

}  // namespace kd
