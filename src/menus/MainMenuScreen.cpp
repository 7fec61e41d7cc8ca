/*
 * Refreshes and saves whenever the game enters this screen's state, and passes button presses on
 * to the menu's controller or the device. Coins given here change only the shared record; the next
 * showing of the screen writes them out.
 */
#include "menus/MainMenuScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/shop/TopBarScreen.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"

namespace kd {

void MainMenuScreen::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    // The base class hears of every state, but the rest is for this screen's own state only.
    if (gamestate != PanelUIState) return;
    UIStateIsActive = true;
    SaveManager::SaveData(gameData);
    AnimateTitleObject();
    playerNameText->text = gameData.PlayerName;
    seasonPassButton->SetActive(Data::gameSaveData.isSeasonPassEvent);
}

void MainMenuScreen::HandleOnCoinsUpdatedEvent() {
    if (UIStateIsActive) UpdateCoinAmount();
}

void MainMenuScreen::Dots(bool isDot) {
    for (const auto& dot : dots) dot->SetActive(isDot);
}

void MainMenuScreen::DailyReward() {
    MainMenuUIHandler::Instance->OpenDailyRewardPanel();
}

void MainMenuScreen::RewardCoins(int coinsAmount) {
    Log::Info("reward user Coins");
    // The total changes before the event and the top bar update, so that both find the new amount.
    gameData.TotalCoins += coinsAmount;
    OnCoinsUpdatedEvent.InvokeEvent();
    MainMenuUIHandler::Instance->panelsType.topBarScreen->UpdateCoinAmountInTopBar();
}

void MainMenuScreen::Follow(Link link) {
    SoundClick();
    OpenUrl(AddressOf(link));
}

void MainMenuScreen::OpenUrl(const std::string& url) {
    Shared<Device>().OpenUrl(url);
}

}  // namespace kd
