#pragma once

#include "platform/core/Color.h"

// Lengths are in canvas units. A canvas is 1280x720 at 16:9, 1280x960 at 4:3 and 1680x720 at 21:9.

namespace kd::kit {

namespace palette {
inline constexpr Color Ink = Color::Hex(0x090d18);
inline constexpr Color Panel = Color::Hex(0x151c2f);
inline constexpr Color Raised = Color::Hex(0x2a3552);
inline constexpr Color Line = Color::Hex(0x46557d);
inline constexpr Color Paper = Color::Hex(0xf5f7fc);
inline constexpr Color Muted = Color::Hex(0xa3afcc);
/// The main action, and whatever is selected.
inline constexpr Color Accent = Color::Hex(0xff4326);
inline constexpr Color Gold = Color::Hex(0xffc62e);
inline constexpr Color Sky = Color::Hex(0x2fc4ff);
inline constexpr Color Good = Color::Hex(0x35d07f);
/// Behind what is read over the 3D scene.
inline constexpr Color Glass = Ink.WithAlpha(0.66f);
}  // namespace palette

/// Sort orders of the canvases.
namespace order {
inline constexpr int Hud = 0;
inline constexpr int Screen = 10;
inline constexpr int TopBar = 20;
inline constexpr int PopUp = 30;
inline constexpr int Loading = 50;
inline constexpr int List = 60;
}  // namespace order

/// The shorter side of any control: 1/18 of the screen's height at 4:3.
inline constexpr float MinControl = 56;
inline constexpr float Margin = 28;
inline constexpr float Gap = 12;
/// The strip that holds a screen's back button and title on the left, and the top bar on the right.
inline constexpr float HeaderHeight = 84;
/// How far buttons and tags lean, as the display type does.
inline constexpr float Slant = 0.21f;

}  // namespace kd::kit
