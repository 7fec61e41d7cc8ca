/*
 * Dresses a podium figure's meshes in one texture and plays the animation for its rank.
 */
#include "bike/BikerVictoryMaterialHandler.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace kd {

void BikerVictoryMaterialHandler::SetTexture(const TexturePtr& texture) {
    for (const auto& mesh : BikerMeshReference) Dress(*mesh, texture);
}

void BikerVictoryMaterialHandler::PlayAnimation(int rank) {
    // Plays the first animation listed; a rank without one throws.
    Object().Get<Animator>().Play(riderVictoryAnimation.at(rank).RankPositionAnimations.at(0));
}

}  // namespace kd
