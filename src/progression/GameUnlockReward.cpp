/*
 * Answers two events with pop-ups on the manager's canvas: a bike won at certain levels, and the
 * news that upgrades are open. A won bike is also unlocked, made current and saved straight away,
 * whatever the player does with the pop-up.
 */
#include "progression/GameUnlockReward.h"

#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "progression/GarageScreen.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/ManagerPanel.h"

namespace kd {
namespace {

constexpr float TypingPace = 0.3f;  // seconds a character

}  // namespace

void GameUnlockReward::OnCreate() {
    OnBikesUnlockedAtLevel.Subscribe(*this, &GameUnlockReward::OnBikesUnlockedAtLevelNumber);
    OnUpgradeTutorialAvailable.Subscribe(*this, &GameUnlockReward::OnUpgradeTutorialAvailableMoveToGarage);
}

void GameUnlockReward::OnBikesUnlockedAtLevelNumber(int level) {
    const auto reward = std::ranges::find(Rewards, level, &Reward::level);
    // Levels that are not in the table give nothing.
    if (reward == Rewards.end()) return;
    GameplayUIManager::Instance->ManagerPopupPanel->SetEnabled(true);
    // The reward's place in the table also picks its picture: level 9 is the second row, so it
    // shows rewardImages[1] and unlocks bike 5.
    managerPanel->ShowRewardPopupPanel(
        {TypingPace, "Get Your New Bike"}, "Congratulations",
        fmt::format("<color=white>CLASS</color> <color=blue>{}</color>", reward->className),
        rewardImages[reward - Rewards.begin()]);
    UnlockAndEquipBike(reward->bike);
}

void GameUnlockReward::UnlockAndEquipBike(int index) {
    Data::bikeSaveData.data.at(index).islocked = false;
    // The three indices move together: the one in play, the one in the save, and the one the
    // garage falls back to. This comes before the save and before CurrentBike(), which must
    // already mean the new bike.
    Data::CurBikeIndex = Data::bikeSaveData.curBikeIndex = MainMenuUIHandler::lastUnlockedBikeSelected = index;
    Data::SaveBikeDataAsync();
    GarageScreen::UpdatePlayerBikesInInventory(Data::CurrentBike());
}

void GameUnlockReward::OnUpgradeTutorialAvailableMoveToGarage() {
    GameplayUIManager::Instance->ManagerPopupPanel->SetEnabled(true);
    managerPanel->ShowGoToMainMenuPopupPanel({TypingPace, "Bike parts upgrade unlocked! Head to the garage for a demo"},
                                             "Congratulations");
}

}  // namespace kd
