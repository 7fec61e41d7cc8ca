#pragma once

#include "content/models/MeshBuilder.h"

// The shapes that buildings are made of. `foot` is the middle of a shape's base, and a front faces -z.

namespace kd::circuits {

/// An upright rectangle, seen from the front only.
void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size, Vec2 tiles = Vec2(1));
/// Reads the right way round from both sides.
void TwoSidedPanel(MeshBuilder& mesh, Vec3 centre, Vec2 size);
/// A level rectangle, with the top of its texture towards +z.
void Mat(MeshBuilder& mesh, Vec3 centre, Vec2 size, Vec2 tiles = Vec2(1));

/// Four sides that narrow to `top`, a width and a depth, and no underside: with no depth at the top it is a roof.
void Taper(MeshBuilder& mesh, Vec3 foot, Vec3 size, Vec2 top);
inline void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    Taper(mesh, foot, size, {size.x, size.z});
}
/// A profile of (radius, height), turned about an upright axis.
void Turned(MeshBuilder& mesh, Vec3 foot, const std::vector<Vec2>& profile, int sides,
            MeshBuilder::Shading shading = MeshBuilder::Shading::Flat);
/// A wall with one round-headed opening, `opening` wide and high.
void Arch(MeshBuilder& mesh, Vec3 foot, Vec3 size, Vec2 opening);
/// The flat shape of such an opening, for a dark doorway or window.
void Doorway(MeshBuilder& mesh, Vec3 foot, Vec2 size);

/// Runs `build` turned to each of `count` even bearings about `centre`.
void AllRound(MeshBuilder& mesh, Vec3 centre, int count, const std::function<void()>& build);

}  // namespace kd::circuits
