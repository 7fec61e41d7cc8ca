/*
 * Closes the fuel pop-up, in the menu by going back and in a race by returning to the panel it
 * came from.
 */
#include "menus/shop/PopupScreen.h"

#include "menus/MainMenuUIHandler.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {

void PopupScreen::Close() {
    MainMenuUIHandler::Instance->Back();
}

void PopupScreen::PurchaseFuelViaCashInGameplay(int price) {
    BuyFuel(price);
    CloseInGameplay();
}

void PopupScreen::FuelRewardedInGameplay(int amount) {
    GrantFuel(amount);
    CloseInGameplay();
}

void PopupScreen::CloseInGameplay() {
    using enum GameState;
    const GameState origin = MainMenuUIHandler::lastState;
    Log::Info("MainMenuUIHandler.lastState {}", origin);
    // The podium leads back to the level-complete panel. An origin other than the three below
    // changes nothing.
    const GameState panel = origin == LEVELCOMPLETE_PODIUM ? LEVELCOMPLETE : origin;
    if (panel == LEVELCOMPLETE || panel == LEVELFAIL || panel == PAUSED)
        GameplayUIManager::Instance->ChangeGameState(panel);
}

}  // namespace kd
