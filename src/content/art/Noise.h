#pragma once

#include <cstdint>

#include "platform/core/Math.h"

/// Repeatable noise for textures and terrain. Every function gives 0..1.
namespace kd::noise {

/// Unrelated from one cell to the next.
float White(int x, int y, std::uint32_t seed = 0);
/// Smooth, with features one unit across.
float Smooth(Vec2 place, std::uint32_t seed = 0);
/// Layers of Smooth, each half the size and strength of the one before.
float Fractal(Vec2 place, int octaves, std::uint32_t seed = 0);
/// Fractal noise that repeats as `uv` goes from 0 to 1, with `cells` of its largest features across and down.
float Tileable(Vec2 uv, glm::ivec2 cells, int octaves = 1, std::uint32_t seed = 0);

}  // namespace kd::noise
