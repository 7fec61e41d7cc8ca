/*
 * Builds noise from a hash of whole-numbered lattice corners. White is the hash itself, Smooth
 * blends it between corners, and Fractal and Tileable add up octaves of that blend. Nothing is
 * stored between calls, so the same place and seed give the same value.
 */
#include "content/art/Noise.h"

namespace kd::noise {
namespace {

/// Interpolates between the corners of the lattice cell around `place`. `corner` gives a corner's value.
template <class Corner>
float Interpolate(Vec2 place, Corner corner) {
    const Vec2 cell = glm::floor(place);
    // Smoothstep flattens the blend at the corners, so no crease shows between cells: 0.25 of the
    // way across counts as 0.15625.
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), place - cell);
    const int x = int(cell.x), y = int(cell.y);
    return Lerp(Lerp(corner(x, y), corner(x + 1, y), t.x), Lerp(corner(x, y + 1), corner(x + 1, y + 1), t.x), t.y);
}

template <class Layer>
float Sum(int octaves, Layer layer) {
    float sum = 0, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        sum += layer(scale) / float(scale);
        total += 1 / float(scale);
    }
    // Three octaves weigh 1, 0.5 and 0.25, and dividing by 1.75 keeps the result in 0..1. With no
    // octaves this would be 0 / 0, so callers pass at least 1.
    return sum / total;
}

int Wrap(int value, int period) {
    // In C++ -1 % 4 is -1; adding the period turns it into 3.
    return (value % period + period) % period;
}

}  // namespace

float White(int x, int y, std::uint32_t seed) {
    std::uint32_t hash = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ (seed + 1) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    return float((hash ^ hash >> 16) >> 8) / float(1 << 24);
}

float Smooth(Vec2 place, std::uint32_t seed) {
    return Interpolate(place, [seed](int x, int y) { return White(x, y, seed); });
}

float Fractal(Vec2 place, int octaves, std::uint32_t seed) {
    return Sum(octaves, [&](int scale) { return Smooth(place * float(scale), seed * 31 + scale); });
}

float Tileable(Vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed) {
    return Sum(octaves, [&](int scale) {
        const glm::ivec2 period = cells * scale;
        return Interpolate(uv * Vec2(period), [&](int x, int y) {
            // The corners at uv 1 wrap to those at uv 0, so opposite edges meet without a seam.
            return White(Wrap(x, period.x), Wrap(y, period.y), seed * 31 + scale);
        });
    });
}

}  // namespace kd::noise
