#pragma once

#include "bike/BikerMaterialHandler.h"

namespace kd {

/// On a podium figure: wears a finisher's skin and celebrates their place.
class BikerVictoryMaterialHandler : public BikerWardrobe {
public:
    struct VictoryAnimation {
        std::vector<std::string> RankPositionAnimations;
    };

    std::vector<VictoryAnimation> riderVictoryAnimation;  // the winner's first

    void SetTexture(const TexturePtr& texture);
    /// `rank` counts from 0.
    void PlayAnimation(int rank);
};

}  // namespace kd
