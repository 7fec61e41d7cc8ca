#pragma once

// The screens of the modes and of the career's progress. Each builder adds one under its scene's controller.

namespace kd {

class GameplayUIManager;
class MainMenuUIHandler;

void AddModeSelection(MainMenuUIHandler& menu);
void AddCareerLevels(MainMenuUIHandler& menu);
/// After mode selection, which opens it.
void AddChampionshipLevels(MainMenuUIHandler& menu);
void AddTrophyCabinet(MainMenuUIHandler& menu);
void AddBracket(MainMenuUIHandler& menu);
void AddLicencePopUp(MainMenuUIHandler& menu);

// For the race scene, after the complete panel, whose results bring them up.
void AddBracket(GameplayUIManager& ui);
void AddLicencePopUp(GameplayUIManager& ui);

}  // namespace kd
