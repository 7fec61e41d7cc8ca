#include "platform/render/DebugDraw.h"

namespace kd {

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
    if (enabled) segments_.push_back({from, to, color});
}

void DebugDraw::Sphere(Vec3 center, float radius, Color color) {
    constexpr int Sides = 16;
    if (!enabled) return;
    for (const auto& [axis, spoke] :
         {std::pair{WorldUp, WorldRight}, {WorldRight, WorldForward}, {WorldForward, WorldUp}}) {
        const auto rim = [&](int side) { return center + AngleAxis(360.0f * side / Sides, axis) * spoke * radius; };
        for (int side = 0; side < Sides; ++side) Line(rim(side), rim(side + 1), color);
    }
}

void DebugDraw::Box(Vec3 center, Vec3 size, Color color, Quat rotation) {
    // A corner's three bits say on which side of each axis it lies; an edge joins two that differ in one.
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            if ((bits & axis) == 0) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

}  // namespace kd
