#pragma once

#include "menus/shop/FuelOffers.h"

namespace kd {

KD_ENUM(PopUpState, Fuel, Cash);

/// Offers fuel when a race is asked for on an empty tank. The menu and the race scene each have one.
class PopupScreen : public FuelOffers {
public:
    PopUpState popupOf = PopUpState::Fuel;

    void FuelRewarded(int amount) { GrantFuel(amount); }
    void Close();

    void PurchaseFuelViaCashInGameplay(int price);
    void FuelRewardedInGameplay(int amount);
    /// Returns to the race's panel that led here.
    void CloseInGameplay();
};

}  // namespace kd
