#pragma once

#include "foundation/UIBase.h"

namespace kd {

/// The banner that drops in when the player has passed a race.
class PreCompletePanel : public UIBase {
public:
    Ref<Animator> Pre_Complete_Animator;

    void HandleGameStateChanged(GameState state) override;
    void AnimatePreCompleteText();
};

/// Lets the slowing-down lap play for a while, then moves on to the results.
class PreLevelCompletePanel : public UIBase {
public:
    void HandleGameStateChanged(GameState state) override;

private:
    Routine AwaitResults();
};

}  // namespace kd
