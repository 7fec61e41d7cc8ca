#pragma once

// The screens of the menu scene. Each builder adds one under the controller's object and tells the controller of it.

namespace kd {

class GameplayUIManager;
class MainMenuUIHandler;
struct Showroom;

void AddMainMenuScreen(MainMenuUIHandler& menu);
void AddQuitScreen(MainMenuUIHandler& menu);
void AddTopBar(MainMenuUIHandler& menu);
/// After the main menu and the top bar, which it uses.
void AddShopScreen(MainMenuUIHandler& menu);
void AddFuelPopUp(MainMenuUIHandler& menu);
/// The same pop-up for the race scene.
void AddFuelPopUp(GameplayUIManager& ui);
void AddDailyRewardsScreen(MainMenuUIHandler& menu);

/// After the main menu, which it uses.
void AddGarageScreen(MainMenuUIHandler& menu, const Showroom& showroom);
void AddUpgradePanel(MainMenuUIHandler& menu);

void AddSettingsHub(MainMenuUIHandler& menu);
void AddSoundsDisplayPage(MainMenuUIHandler& menu);
void AddGraphicsPage(MainMenuUIHandler& menu);
void AddControlsPage(MainMenuUIHandler& menu);
void AddProfilePage(MainMenuUIHandler& menu);

}  // namespace kd
