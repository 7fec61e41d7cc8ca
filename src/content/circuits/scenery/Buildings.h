#pragma once

#include "content/circuits/scenery/Site.h"

namespace kd::circuits {

/// A model that stands on the ground at its origin, with its front to -z.
struct Structure {
    Model model;
    /// Of its plot, in metres.
    float radius = 0;
};

/// No two are quite alike.
Structure MakeBuilding(Building kind, Random& random, const Theme& theme);
Structure MakeLandmark(Landmark kind, Random& random, const Theme& theme);

/// A weathered rock from a profile of (radius, height).
void AddCrag(MeshBuilder& mesh, Random& random, Vec3 foot, const std::vector<Vec2>& profile, int sides,
             float roughness);
/// A table of bare cliffs on a skirt of scree.
void AddButte(MeshBuilder& mesh, Random& random, Vec3 foot, Vec2 size);
/// A glass tower with a lit crown.
void AddSkyscraper(Model& model, Random& random, Vec3 foot, Vec2 size);

}  // namespace kd::circuits
