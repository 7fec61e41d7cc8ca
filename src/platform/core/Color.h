/*
 * Keeps colours as floats for arithmetic and as bytes for storage. Results in float are not
 * clamped, so Scaled and the product may leave 0..1; the limit is applied on conversion to
 * Color32. That conversion is implicit, while the way back is an explicit ToColor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace kd {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Shifts bind tighter than the mask, so each channel is one byte: 0xff8000 gives 1, about
    // 0.502 and 0. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

// Alpha is straight and blended like the other channels, so halfway from Clear to White is a
// half-transparent grey. To fade opacity alone, start from the same colour with alpha 0.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour as textures and vertices store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Rounds to the nearest byte after clamping: 0.5 becomes 128 and 1.2 becomes 255.
    constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    constexpr Color ToColor() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
    bool operator==(const Color32&) const = default;

private:
    // A channel is never negative, and lround is not constexpr.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    static constexpr std::uint8_t Byte(float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); }
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace kd
