/*
 * Turns the level number into one row of a fixed table; a switch that a row does not name is off
 * there.
 */
#include "platform/render/GraphicsQuality.h"

#include <algorithm>

namespace kd {

const QualityLevel& GraphicsQuality::Level() const {
    static constexpr QualityLevel Levels[] = {
        {.distanceScale = 0.5f, .particleDensity = 0.5f},
        {.distanceScale = 0.75f, .particleDensity = 0.75f, .movingShadows = true, .lamps = true},
        {.distanceScale = 1,
         .particleDensity = 1,
         .movingShadows = true,
         .sceneryShadows = true,
         .lamps = true,
         .blendMipLevels = true,
         .smoothEdges = true}};
    // A number outside the table takes the nearest row: 5 reads as high.
    return Levels[std::clamp(level, 0, 2)];
}

}  // namespace kd
