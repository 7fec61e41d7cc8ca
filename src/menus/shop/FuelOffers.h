#pragma once

#include "foundation/UIBase.h"

namespace kd {

class WatchRewardedVideo;

/// The two fuel deals that the shop and the pop-up share: for coins, and for a video.
class FuelOffers : public UIBase {
public:
    static constexpr int FuelForCoins = 5;

    Ref<WatchRewardedVideo> adBtn;
    Ref<SceneObject> enoughFuelIndication, notEnoughCoinsIndication;

    /// Goes back once the fuel is bought; a refusal stays, with its notice.
    void PurchaseFuelViaCash(int price);
    void FuelViaRewardedAd();
    void ShowEnoughFuelIndicator() { Warn(enoughFuelIndication); }

protected:
    /// Whether the fuel was bought.
    bool BuyFuel(int price);
    static void GrantFuel(int amount);
    void Hide(SceneObject& notice);

private:
    /// Sounds the error and shows the notice for a moment of real time, since the race's pop-up stops the clock.
    void Warn(Ref<SceneObject> notice);
    Routine HideSoon(Ref<SceneObject> notice);
};

}  // namespace kd
