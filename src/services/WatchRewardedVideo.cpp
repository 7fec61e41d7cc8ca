/*
 * Counts rewarded videos towards a target and raises events that carry out the reward. WatchVideo
 * subscribes to the shared AdManager::RewardCurrentItem, and OnVideoRewarded counts the video,
 * raises UpdateVideoCounter, raises OnReward at the target and unsubscribes. The remaining public
 * handlers load, display and save the count for the kind in rewardedValue. Cash and knockout
 * counts are kept in Data::gameSaveData, with currentValue as the working copy.
 */
#include "services/WatchRewardedVideo.h"

#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GarageScreen.h"
#include "race/RaceManager.h"
#include "services/AdManager.h"

namespace kd {
namespace {

// Holds references into the save record, so a change made through an offer changes the record
// itself.
struct CashOffer {
    int& counter;
    bool& claimed;
};

// Gives nullopt for kinds without a saved cash counter, which is how the callers skip them.
std::optional<CashOffer> SavedOffer(NonConsumeableAds kind) {
    GameSaveData& save = Data::gameSaveData;
    switch (kind) {
        case NonConsumeableAds::Cash500: return CashOffer{save.cash500Counter, save.cash_500};
        case NonConsumeableAds::Cash750: return CashOffer{save.cash750Counter, save.cash_750};
        case NonConsumeableAds::Cash1000: return CashOffer{save.cash1000Counter, save.cash_1000};
        case NonConsumeableAds::Cash1500: return CashOffer{save.cash1500Counter, save.cash_1500};
        default: return std::nullopt;
    }
}

bool IsGarageItem(NonConsumeableAds kind) {
    return kind == NonConsumeableAds::Rider || kind == NonConsumeableAds::Bike;
}

}  // namespace

void WatchRewardedVideo::OnEnable() {
    // With a target of 1, each video goes from 0 to 1, raises OnReward and is then reset to 0.
    if (isResetCounter) SucessValue = 1;
    OnStartEvent.Raise();
}

void WatchRewardedVideo::SetStartValues(int successValue, int videosWatched) {
    SucessValue = successValue;
    currentValue = videosWatched;
    ShowCounter(Progress());
}

void WatchRewardedVideo::WatchVideo() {
    if (!AdManager::Instance) return;
    // RewardCurrentItem is shared by all buttons, so this one listens only from its press until
    // its reward. Unsubscribing first keeps a second press from counting one video twice.
    UnSubscribeRewardedEvent();
    AdManager::RewardCurrentItem.Subscribe(*this, &WatchRewardedVideo::OnVideoRewarded);
    AdManager::Instance->ShowRewardedVideoWithCallback();
}

void WatchRewardedVideo::OnVideoRewarded() {
    // Counted before the events, so their handlers see the new value: with a target of 3, the
    // third video turns 2 into 3 and raises OnReward. The reset comes after OnReward for the same
    // reason.
    ++currentValue;
    UpdateVideoCounter.Raise();
    if (IsGarageItem(rewardedValue)) ShowCounter(Progress());
    if (rewardedValue == NonConsumeableAds::Revive) RaceManager::instance->RevivePlayerOnVideo();
    if (currentValue >= SucessValue) {
        Log::Info("SucessValue user");
        OnReward.Raise();
        if (isResetCounter) currentValue = 0;
    }
    if (GameDataManager::instance) Audio::SetListenerVolume(gameData.AudioVolume.MusicVolume);
    UnSubscribeRewardedEvent();
}

void WatchRewardedVideo::UnSubscribeRewardedEvent() {
    AdManager::RewardCurrentItem.Unsubscribe(*this);
}

void WatchRewardedVideo::OnStartCashRewardCounter() {
    Log::Info("rewardedValue {}", rewardedValue);
    if (const auto offer = SavedOffer(rewardedValue)) {
        if (rewardedValue == NonConsumeableAds::Cash500) {
            Log::Info("cash500Counter {}", rewardedValue);
            Log::Info("cash500Counter assingggggggggg");
        }
        currentValue = offer->counter;
        ShowCounter(Progress() + " VIDEO AD");
        // The button depends on the claimed flag and not on the count, so an offer whose count is
        // full but unclaimed can still be pressed.
        Object().Get<Button>().interactable = !offer->claimed;
    } else if (rewardedValue != NonConsumeableAds::Revive) {
        Log::Info("NonConsumeableAds.None {}", rewardedValue);
        ShowCounter(IsGarageItem(rewardedValue) ? Progress() : std::to_string(currentValue));
    }
    UpdateClaimedText();
}

void WatchRewardedVideo::UpdateClaimedText() {
    if (currentValue >= SucessValue && rewardedValue != NonConsumeableAds::None) ShowCounter("CLAIMED");
}

void WatchRewardedVideo::OnStartKnockoutUnlockCheck() {
    currentValue = Data::gameSaveData.knockoutUnlockCounter;
    const bool onOffer = gameData.GetModeStatus(Modes::KNOCKOUT);
    Log::Info("{} :  (currentValue < SucessValue) : {}", onOffer, currentValue < SucessValue);
    // With a target of 3, a saved count of 2 keeps the object active and a count of 3 hides it.
    Object().SetActive(onOffer && currentValue < SucessValue);
    ShowCounter(std::to_string(currentValue));
}

void WatchRewardedVideo::UpdateCashRewardedCounter() {
    if (const auto offer = SavedOffer(rewardedValue)) {
        // Raises the saved counter, while the text shows currentValue. OnVideoRewarded has already
        // raised that one, so from a saved 1 both reach 2.
        ++offer->counter;
        ShowCounter(Progress() + " VIDEO AD");
    }
    SaveCounters();
}

void WatchRewardedVideo::CashReward_Grant() {
    if (const auto offer = SavedOffer(rewardedValue)) {
        ShowCounter("CLAIMED");
        offer->claimed = true;
        Object().Get<Button>().interactable = false;
    }
    SaveCounters();
}

void WatchRewardedVideo::VideoAdIncrement() {
    if (!IsGarageItem(rewardedValue) && rewardedValue != NonConsumeableAds::None) return;
    Log::Info("NonConsumeableAds.None {}", rewardedValue);
    const Ref<MainMenuUIHandler> menu = MainMenuUIHandler::Instance;
    if (!menu || !IsGarageItem(rewardedValue)) return;
    menu->panelsType.garageScreen->UpdateRewardedAdData(rewardedValue == NonConsumeableAds::Bike ? 0 : 1);
}

// The count lives in the player's record, so that one is saved too.
void WatchRewardedVideo::UpdateKnockoutMode_VideoCounter() {
    // The saved counter leads here: currentValue is overwritten with it, whatever OnVideoRewarded
    // had counted.
    currentValue = ++Data::gameSaveData.knockoutUnlockCounter;
    ShowCounter(std::to_string(currentValue));
    SaveCounters();
}

void WatchRewardedVideo::UnlockKnockOutMode() {
    gameData.UnlockMode(Modes::KNOCKOUT);
    SaveManager::SaveData(gameData);
}

void WatchRewardedVideo::SaveData() {
    SaveManager::SaveData(gameData);
    Data::SaveAllDataAsync();
}

void WatchRewardedVideo::SaveCounters() {
    SaveManager::SaveData(gameData);
    Data::SaveGameDataAsync();
}

std::string WatchRewardedVideo::Progress() const {
    return fmt::format("{}/{}", currentValue, SucessValue);
}

void WatchRewardedVideo::ShowCounter(std::string text) {
    if (counterText) counterText->text = std::move(text);
}

}  // namespace kd
