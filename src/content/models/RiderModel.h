#pragma once

#include "content/models/BikeModel.h"
#include "content/models/RiderBones.h"

namespace kd {

struct RiderModel {
    /// Carries the Animator and the Skeleton. Its first child is `looks` and its second the hips.
    SceneObject* root = nullptr;
    SceneObject* looks = nullptr;  // holds all that is drawn of the rider and nothing else
    /// They stay at rest until the animator is disabled; then they take its pose, and the mesh follows them.
    std::array<SceneObject*, RiderBone::Count> bones{};
};

/// Makes `root` a rider with no animations yet.
RiderModel BuildRiderModel(SceneObject& root, ModelUse use);

/// The rider who walks about the menu, in the rider catalogue's material. The origin is under the feet.
Template MenuRider();
/// A podium figure, with its BikerVictoryMaterialHandler. The origin is under the feet.
Template VictoryRider();

}  // namespace kd
