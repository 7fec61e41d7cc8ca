/*
 * Takes payment for bikes, riders and upgrade steps, and shows the notices when it is refused. A
 * purchase lowers the coins, unlocks the entry that is on show, and redraws the screen from the
 * changed save. Unlocking by video shares the same unlocking code but leaves the coins alone. The
 * two kinds of refusal share one timer, so HideNotices clears the old notice before a new one
 * appears.
 */
#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Text.h"
#include "progression/GarageScreen.h"

namespace kd {
namespace {

constexpr float PurchaseNoticeSeconds = 2;
constexpr float UpgradeNoticeSeconds = 2.5f;

}  // namespace

void GarageScreen::BuyItem() {
    const int price =
        IsOnBikes() ? Data::CurrentBike().price : Data::bikerPersistentData->TextureData.at(Data::CurBikerIndex).price;
    // Having exactly the price is enough.
    if (gameData.TotalCoins >= price) {
        gameData.TotalCoins -= price;
        IsOnBikes() ? BikePurchasedUpdateContent() : RiderPurchasedUpdateContent();
        // Comes last, when both the lower balance and the unlocked entry have been handed over for
        // saving.
        SaveCoins();
        Log::Info("Purchased::::{} Data.CurBikeIndex", MainMenuUIHandler::lastUnlockedBikeSelected);
    } else {
        RefusePurchase();
    }
    OnCoinsUpdatedEvent.InvokeEvent();
}

void GarageScreen::UnlockBikeOnAd() {
    IsOnBikes() ? BikePurchasedUpdateContent() : RiderPurchasedUpdateContent();
}

// Only counts and saves; the unlocking is left to UnlockBikeOnAd. A number other than 0 or 1 is
// ignored.
void GarageScreen::UpdateRewardedAdData(int number) {
    if (number == 0) {
        ++Data::bikeSaveData.data.at(Data::CurBikeIndex).AdCounter;
        Data::SaveBikeDataAsync();
    } else if (number == 1) {
        ++Data::bikerSaveData.data.at(Data::CurBikerIndex).AdCounter;
        Data::SaveBikerDataAsync();
    }
}

void GarageScreen::BikePurchasedUpdateContent() {
    // The bought bike also becomes the saved choice.
    const int id = Data::bikeSaveData.curBikeIndex = Data::CurBikeIndex;
    Log::Info("Bike status false:   Index:    {}", id);
    Data::bikeSaveData.data.at(id).islocked = false;
    Data::SaveBikeDataAsync();
    UpdatePlayerBikesInInventory(Data::CurrentBike());
    // Redrawn only now that the lock is off, so the bar and the buttons show an owned bike and it
    // is remembered as the last unlocked one.
    ShowBike();
}

void GarageScreen::RiderPurchasedUpdateContent() {
    const int id = Data::bikerSaveData.curBikerIndex = Data::CurBikerIndex;
    Log::Info("Bikerrrrr status false:   Index:    {}", id);
    Data::bikerSaveData.data.at(id).islocked = false;
    Data::SaveBikerDataAsync();
    ShowBiker();
}

void GarageScreen::UpdatePlayerBikesInInventory(const Bikes& bike) {
    if (!GameDataManager::instance) return;
    PlayerGameData& player = GameDataManager::instance->playerGameData;
    // Ownership goes by display name. The check keeps a bike from being added twice, as this is
    // called for every unlocked bike at each start.
    if (!player.IsBikeOwned(bike.displayName)) player.AddBike(bike);
}

// Together with what they bought, so that a kill finds both on disk.
void GarageScreen::SaveCoins() const {
    SaveManager::SaveDataAsync(gameData);
    SaveManager::Flush();
}

int GarageScreen::GetUpgradationCost(int timesUpgraded, int bikeIndex, BikePart part) {
    const Bikes& bike = Data::bikePersistentData->data.at(bikeIndex);
    // The tables are picked by the steps already taken: 0 gives the first step's prices and 2 the
    // third's, while 3 is past the end and costs 0.
    const std::array tables{bike.firstUpgradePrices, bike.secondUpgradePrices, bike.thirdUpgradePrices};
    if (part == BikePart::None || timesUpgraded < 0 || timesUpgraded >= int(tables.size())) return 0;
    return tables[timesUpgraded].*BikeUpgrade::Of(part).price;
}

void GarageScreen::Upgrade(BikePart part) {
    const BikeUpgrade& upgrade = BikeUpgrade::Of(part);
    // A reference into the save, so raising it below also records the step.
    int& steps = upgrade.StepsTaken();
    if (part == BikePart::speed) Log::Info("SpeedTimees {}", steps);
    // This must come before the price: once all steps are taken the cost is 0, which any balance
    // would cover.
    if (upgrade.IsFull()) {
        maxUpgraded->text = upgrade.maximumText;
        return RefuseUpgrade(*maxUpgraded->Object().Parent());
    }

    const int cost = GetUpgradationCost(steps, Data::CurBikeIndex, part);
    if (gameData.TotalCoins >= cost) {
        // The cost was looked up with the old count, while takeStep gets the raised one: a first
        // upgrade pays for index 0 and takes step 1.
        gameData.TotalCoins -= cost;
        (Data::CurrentBike().*upgrade.takeStep)(++steps);
        SaveCoins();
        ShowStats();
        ShowUpgradePrices();
    } else {
        RefuseUpgrade(*notEnoughCoins);
    }
    OnCoinsUpdatedEvent.InvokeEvent();
    ApplyStats();
}

void GarageScreen::ShowUpgradePrices() const {
    const BikeSaveData::SaveData& saved = Data::bikeSaveData.data.at(Data::CurBikeIndex);
    bikeSettings.UpdateRpmAmount(saved.rpmTimesUpgraded);
    bikeSettings.UpdateSpeedAmount(saved.speedTimesUpgraded);
    bikeSettings.UpdateHandlingAmount(saved.steerTimesUpgraded);
    bikeSettings.UpdateTorqAmount(saved.brakeTimesUpgraded);
}

void GarageScreen::ShowPrice(Text& label, int steps, BikePart part) {
    label.Object().SetActive(Data::CurrentBike().canBeUpgraded);
    // Goes by the count of steps alone, so the 0 that GetUpgradationCost gives past the last table
    // is never shown as a price.
    const bool isFull = steps >= BikeSaveData::MaxUpgradeSteps;
    label.text = isFull ? "Full" : std::to_string(GetUpgradationCost(steps, Data::CurBikeIndex, part));
}

void GarageScreen::RefusePurchase() {
    // Stops the timer of an earlier notice, which would otherwise hide this one too soon, and
    // brings the text back to normal size so that it swells from there.
    HideNotices();
    PlayErrorSound();
    notEnoughCoinsText->SetActive(true);
    noticeSwell_ = tween::Scale(*this, *notEnoughCoinsText, Vec3(1.25f), 1.5f).SetEase(Ease::OutBack);
    noticeTimer_ = Run(Delay([this] { HideNotices(); }, PurchaseNoticeSeconds));
}

void GarageScreen::RefuseUpgrade(SceneObject& notice) {
    HideNotices();
    PlayErrorSound();
    notice.SetActive(true);
    noticeTimer_ = Run(Delay([this] { HideNotices(); }, UpgradeNoticeSeconds));
}

// Puts all three notices away, whichever is showing. It also runs at the start, when none has been
// shown.
void GarageScreen::HideNotices() {
    noticeTimer_.Stop();
    // The swelling is ended before the scale is reset, or it would go on to change the scale
    // again.
    noticeSwell_.Kill();
    notEnoughCoinsText->SetLocalScale(Vec3(1));
    notEnoughCoinsText->SetActive(false);
    notEnoughCoins->SetActive(false);
    maxUpgraded->Object().Parent()->SetActive(false);
}

// The action is taken by value, so the coroutine keeps its own copy during the wait, after the
// caller's lambda is gone.
Routine GarageScreen::Delay(delay action, float seconds) {
    co_await Seconds(seconds);
    action();
}

}  // namespace kd
