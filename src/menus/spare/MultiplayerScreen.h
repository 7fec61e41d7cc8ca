#pragma once

#include "foundation/UIBase.h"
#include "platform/ui/Sprite.h"

namespace kd {

class Image;

/// Acts out a search for an opponent: it flips through portraits, settles on one and offers the start.
/// There is one search in its life. Leaving the screen suspends it, and coming back resumes it.
class MultiplayerScreen : public UIBase {
public:
    Ref<Text> SearchingOpponentLabel;
    Ref<Image> OpponentImage;
    Ref<Animator> SearchingOpponentAnimator;
    Ref<SceneObject> StartLevelBtn;
    std::vector<Sprite> OpponentSprites;
    /// From the first portrait to the last, also while suspended.
    bool routineInProgress = false;
    Task SearchOpponentRoutine;

    void HandleGameStateChanged(GameState gamestate) override;
    void HandleOnCoinsUpdatedEvent() override;

    int ShownPortrait() const { return portrait_; }

private:
    Routine SearchOpponent();
    void BeginSearch();
    void FlipPortrait();
    void ShowFound();
    Tween Pulse(SceneObject& target);

    int flipsLeft_ = 0;
    int portrait_ = 0;
    bool found_ = false;
};

// Markers for two panels that have no behaviour of their own.
class BikeSelectionScreen : public UIOrvel::Ui_Panel {};
class RevivePlayerPanel : public Component {};

}  // namespace kd
