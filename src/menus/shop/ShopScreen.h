#pragma once

#include "menus/TabHeading.h"
#include "menus/shop/FuelOffers.h"

namespace kd {

/// The shop, with a tab for each currency and one for the free rewards.
class ShopScreen : public FuelOffers {
public:
    enum Tab { FuelTab, CoinsTab, PassesTab, FreeRewardsTab };

    struct ShopHeadings : TabHeading {
        Ref<SceneObject> ItemBox;
    };

    /// By Tab.
    std::vector<ShopHeadings> shopHeadings;
    Sprite selected, normal;

    void HandleGameStateChanged(GameState gamestate) override;

    void BuyItemSelection(int id);
    void RewardedFuel(int amount) { GrantFuel(amount); }
    /// Takes the notice down ahead of its time.
    void DisableNotEnoughFuelText();

private:
    void OnStart() override;
};

}  // namespace kd
