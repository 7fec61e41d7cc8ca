/*
 * Shows one shop tab at a time, starting with fuel, and sounds the panel's opening.
 */
#include "menus/shop/ShopScreen.h"

namespace kd {

void ShopScreen::OnStart() {
    UIBase::OnStart();
    BuyItemSelection(FuelTab);
}

void ShopScreen::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    if (gamestate == PanelUIState) PanelOpenSound();
}

void ShopScreen::DisableNotEnoughFuelText() {
    PlayErrorSound();
    Hide(*enoughFuelIndication);
}

// Runs over every tab, so choosing one also closes the last. An id that matches none closes them
// all.
void ShopScreen::BuyItemSelection(int id) {
    for (int tab = 0; tab < int(shopHeadings.size()); ++tab) {
        shopHeadings[tab].Show(tab == id, tab == id ? selected : normal);
        shopHeadings[tab].ItemBox->SetActive(tab == id);
    }
}

}  // namespace kd
