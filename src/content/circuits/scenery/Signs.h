#pragma once

#include <array>
#include <string_view>

#include "platform/render/Bitmap.h"

/// The atlas of everything that is printed around a track. Regions are in texture coordinates.
namespace kd::circuits::signs {

inline constexpr int SponsorCount = 10;

/// A cell of the atlas's grid of 16 by 16, drawn in a little so that it does not pick up its neighbours.
constexpr Rect Cells(int column, int row, int columns, int rows) {
    constexpr float Cell = 1.0f / 16, Inset = 1.0f / 1024;
    return {float(column) * Cell + Inset, float(row) * Cell + Inset, float(columns) * Cell - 2 * Inset,
            float(rows) * Cell - 2 * Inset};
}

// Eight times as wide as they are high.
constexpr Rect Sponsor(int index) {
    return Cells(index % 2 * 8, index % SponsorCount / 2, 8, 1);
}
inline constexpr Rect GuardRail = Cells(0, 5, 8, 1);
inline constexpr Rect TyreWall = Cells(8, 5, 8, 1);
inline constexpr Rect Start = Cells(0, 6, 8, 1);
inline constexpr Rect Finish = Cells(8, 6, 8, 1);
inline constexpr Rect Glazing = Cells(0, 7, 8, 1);

/// 0 reads "50", 1 "100" and 2 "150".
constexpr Rect BrakingBoard(int index) {
    return Cells(index * 2, 8, 2, 2);
}
/// A sponsor's square, for the back of braking board `index`.
constexpr Rect BoardBack(int index) {
    return Cells(10 + index * 2, 10, 2, 2);
}
/// Of the first three places.
inline constexpr std::array<Color, 3> MedalColors{Color::Hex(0xe8a812), Color::Hex(0x9aa4b2), Color::Hex(0xb8682e)};
/// 0 reads "1", on a plaque framed in its medal's colour.
constexpr Rect PodiumNumber(int index) {
    return Cells(6 + index * 2, 8, 2, 2);
}
inline constexpr Rect Chequer = Cells(12, 8, 2, 2);
/// White, for the unprinted parts of a mesh.
inline constexpr Rect Blank{15.0f / 16, 9.0f / 16, 0, 0};

inline constexpr Rect OpenGarage = Cells(0, 10, 4, 2);
inline constexpr Rect ShutGarage = Cells(4, 10, 4, 2);
inline constexpr Rect BoostPad = Cells(8, 10, 2, 6);  // pointing up
/// Twice as wide as it is high.
constexpr Rect Poster(int index) {
    return Cells(index % 2 * 4, 12 + index % 4 / 2 * 2, 4, 2);
}

Bitmap PaintAtlas();
/// A circuit's name for its gantry, twelve times as wide as it is high.
Bitmap PaintTitle(std::string_view title, Color background);

}  // namespace kd::circuits::signs
