/*
 * Writes the saved coins, fuel, experience and passes into labels and opens the shop on a tab when
 * one is tapped. OnCreate fills the labels once. After that coins follow state changes and the
 * coin event, fuel follows FuelChanged, and passes are compared in OnFrame.
 */
#include "menus/shop/TopBarScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/shop/ShopScreen.h"
#include "platform/audio/Audio.h"

namespace kd {
namespace {

// Exclusive bound: 3 is low, 4 is not.
constexpr int LowFuel = 4;

/// "9999", "55K", "10000000": five to seven digits are told in whole thousands.
std::string XpText(int xps) {
    const int digits = TopBarScreen::CountDigits(xps);
    // The division drops the rest, so 55999 reads "55K". At 9999999 it is "9999K", and the eighth
    // digit brings back the full number.
    return digits >= 5 && digits <= 7 ? fmt::format("{}K", xps / 1000) : std::to_string(xps);
}

// The tab's enum value is the id that the shop is given: FuelTab is 0, FreeRewardsTab is 3.
void OpenShop(ShopScreen::Tab tab) {
    MainMenuUIHandler& menu = *MainMenuUIHandler::Instance;
    menu.OpenShopPanel();
    menu.panelsType.shopScreen->BuyItemSelection(tab);
}

}  // namespace

void TopBarScreen::OnCreate() {
    UpdateCoinAmountInTopBar();
    UpdateFuelAmountText();
    UpdateXps();
    UpdatePasses();
}

void TopBarScreen::OnEnable() {
    UIBase::OnEnable();
    Listen(FuelSystemManager::FuelChanged, &TopBarScreen::UpdateFuelAmountText);
}

void TopBarScreen::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    UpdateCoinAmountInTopBar();
}

void TopBarScreen::OnFrame() {
    const FuelSystemManager& tank = *FuelSystemManager::Instance;
    if (Data::gameSaveData.Fuel == Data::gameSaveData.maxFuel) {
        fuelDescriptiveText->text = "FUEL FULL";
    } else {
        fuelDescriptiveText->text = tank.isUnlimitedFuel ? "UNLIMITED FUEL" : tank.timer;
    }
    // Passes are polled here, and comparing with the shown count leaves the label alone while
    // nothing has changed.
    if (currentPasses != gameData.TournamentPasses) UpdatePasses();
}

void TopBarScreen::UpdateCoinAmountInTopBar() {
    UpdateCoinAmount();
    // Copies the finished text, so it has to follow UpdateCoinAmount.
    if (CoinsAmountText && coinstxt) coinstxt->text = CoinsAmountText->text;
}

void TopBarScreen::UpdateFuelAmountText() {
    // Without this label the description is skipped too.
    if (!fuelAmountText) return;
    const GameSaveData& saved = Data::gameSaveData;
    fuelAmountText->text = fmt::format("{}/{}", FormatGrouped(saved.Fuel), saved.maxFuel);

    std::string& description = fuelDescriptiveText->text;
    // The first match wins, so unlimited fuel outranks the other cases.
    if (FuelSystemManager::Instance->isUnlimitedFuel) {
        description = "Unlimited Fuel";
    } else if (!saved.isFuelSystem) {
        description = "Comming Soon";
    } else if (saved.Fuel >= saved.maxFuel) {
        description = "FULL FUEL";
    } else {
        description = saved.Fuel < LowFuel ? "LOW FUEL" : "";
    }
}

void TopBarScreen::UpdateXps() {
    xpAmountText->text = XpText(Data::gameSaveData.xP);
}

void TopBarScreen::UpdatePasses() {
    // Recorded together with the label, or OnFrame would rewrite the text in each frame.
    currentPasses = gameData.TournamentPasses;
    PassesText->text = std::to_string(currentPasses);
}

int TopBarScreen::CountDigits(int xps) {
    // A negative count is measured as 0, which has one digit, so the minus sign is never counted.
    return int(std::to_string(std::max(xps, 0)).size());
}

void TopBarScreen::Shop() {
    OpenShop(ShopScreen::FuelTab);
    Audio::PlayOneShot("event:/UI/Store");
}

void TopBarScreen::Cash() {
    OpenShop(ShopScreen::CoinsTab);
    PlayButtonClickForward();
}

void TopBarScreen::FreeRewards() {
    OpenShop(ShopScreen::FreeRewardsTab);
    PlayButtonClickForward();
}

}  // namespace kd
