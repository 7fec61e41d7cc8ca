#pragma once

#include "content/models/BikeModel.h"
#include "content/models/RiderBones.h"
#include "platform/animation/AnimationSet.h"
#include "platform/render/Material.h"

namespace kd {

class MeshRenderer;

struct RiderModel {
    /// Carries the Animator and the Skeleton. Its first child is `looks` and its second the hips.
    SceneObject* root = nullptr;
    SceneObject* looks = nullptr;  // holds all that is drawn of the rider and nothing else
    MeshRenderer* mesh = nullptr;
    /// They stay at rest until the animator is disabled; then they take its pose, and the mesh follows them.
    std::array<SceneObject*, RiderBone::Count> bones{};
};

TexturePtr RiderSkinTexture(int skinIndex);
/// The one material that wears the player's skin. The other riders wear copies of it.
MaterialPtr RiderMaterial();

/// Makes `root` a rider.
RiderModel BuildRiderModel(SceneObject& root, ModelUse use, AnimationSetPtr animations);

/// The rider who walks about the menu, in the rider catalogue's material. The origin is under the feet.
Template MenuRider();
/// A podium figure, with its BikerVictoryMaterialHandler. The origin is under the feet.
Template VictoryRider();

}  // namespace kd
