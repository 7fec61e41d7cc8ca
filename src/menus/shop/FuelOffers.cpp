/*
 * Sells fuel for coins or offers it for a video, and refuses either with a notice while the tank
 * is full enough. BuyFuel makes its checks before it changes anything, then takes the coins,
 * grants the fuel and announces the new total.
 */
#include "menus/shop/FuelOffers.h"

#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/GameDataManager.h"
#include "menus/MainMenuUIHandler.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

// Each deal is on while the tank holds less than this.
constexpr int CoinDealLimit = 6;
// With 7 units left the video is still offered but the coin deal is not.
constexpr int VideoDealLimit = 10;

}  // namespace

void FuelOffers::PurchaseFuelViaCash(int price) {
    // A refused deal keeps the player beside its notice and the other deal.
    if (BuyFuel(price)) MainMenuUIHandler::Instance->Back();
}

bool FuelOffers::BuyFuel(int price) {
    // Checked before the tank, so a player short of coins sees only that notice.
    if (gameData.TotalCoins < price) {
        Log::Info("Not Enough Cash. Open Cash Popup Here");
        Warn(notEnoughCoinsIndication);
        return false;
    }
    if (Data::gameSaveData.Fuel >= CoinDealLimit) {
        ShowEnoughFuelIndicator();
        return false;
    }

    // Taken before the event and the update below, so both find the reduced total.
    gameData.TotalCoins -= price;
    GrantFuel(FuelForCoins);
    OnCoinsUpdatedEvent.InvokeEvent();
    GameDataManager::instance->UpdateGameData();
    return true;
}

void FuelOffers::FuelViaRewardedAd() {
    if (Data::gameSaveData.Fuel < VideoDealLimit) {
        adBtn->WatchVideo();
    } else {
        ShowEnoughFuelIndicator();
    }
}

void FuelOffers::GrantFuel(int amount) {
    FuelSystemManager::Instance->RewardFuel(amount);
    Data::SaveGameDataAsync();
}

void FuelOffers::Warn(Ref<SceneObject> notice) {
    PlayErrorSound();
    // A notice already showing is left to its running timer; a second tap only repeats the sound.
    if (notice->IsActiveSelf()) return;
    notice->SetActive(true);
    tween::Scale(*this, *notice, Vec3(1.1f), 1.5f).SetEase(Ease::OutBack).Unscaled();
    Run(HideSoon(notice));
}

Routine FuelOffers::HideSoon(Ref<SceneObject> notice) {
    // Longer than the 1.5 seconds of growth, so the notice reaches full size before it goes.
    co_await RealSeconds(1.75f);
    Hide(*notice);
}

void FuelOffers::Hide(SceneObject& notice) {
    notice.SetActive(false);
    tween::Scale(*this, notice, Vec3(1), 1).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace kd
