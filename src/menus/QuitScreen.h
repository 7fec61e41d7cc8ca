#pragma once

#include "foundation/UIBase.h"

namespace kd {

/// Asks before the game ends. Cancelling is the menu's way back.
class QuitScreen : public UIBase {
public:
    void HandleGameStateChanged(GameState gamestate) override;

    /// Silences the game, and ends it a moment later.
    void QuitGame();
    static void Quitapp();
};

}  // namespace kd
