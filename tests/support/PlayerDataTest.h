#pragma once

#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/GameDataManager.h"
#include "support/EngineTest.h"

namespace kd {

/// An engine in which the game state and the player's data are up, as they are when the menu starts.
class PlayerDataTest : public EngineTest {
protected:
    PlayerDataTest() { StartServices(); }

    /// Quits, lets `meanwhile` tamper with the files or the clock, and starts again.
    void Relaunch(const std::function<void()>& meanwhile = {});

    /// The file of the data folder, once every pending save is written.
    std::string SavedText(const std::string& file) const;
    void WriteSave(const std::string& file, std::string_view text) const;

private:
    void StartServices();
};

}  // namespace kd
