#pragma once

#include "foundation/UIBase.h"

namespace kd {

/// The player's coins, fuel, experience and passes, over every screen of the menu.
class TopBarScreen : public UIBase {
public:
    /// A second label for the coins.
    Ref<Text> coinstxt;
    Ref<Text> fuelAmountText, fuelDescriptiveText, xpAmountText, PassesText;
    /// The count that is shown.
    int currentPasses = 0;

    void HandleGameStateChanged(GameState gamestate) override;
    void HandleOnCoinsUpdatedEvent() override { UpdateCoinAmountInTopBar(); }

    void UpdateCoinAmountInTopBar();
    void UpdateFuelAmountText();
    void UpdateXps();
    void UpdatePasses();
    static int CountDigits(int xps);

    // Each opens the shop on a tab.
    void Shop();
    void Cash();
    void FreeRewards();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace kd
