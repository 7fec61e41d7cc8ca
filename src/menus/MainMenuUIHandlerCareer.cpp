/*
 * Connects the menu's controller to the mode, level and trophy screens, which do the actual
 * selecting and starting. A race leaves through LaunchRace, which shows the loading state before
 * it asks for the scene.
 */
#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "progression/LevelSelectionScreen.h"
#include "progression/ModeSelectionScreen.h"
#include "progression/TrophyCabinetScreen.h"

namespace kd {

void MainMenuUIHandler::SelectCurrentMode() {
    // The mode comes from the shared gameplay data, so that must be set before this call.
    panelsType.modesScreen->SelectNewMode(int(gameplayData.gameMode));
}

void MainMenuUIHandler::SelectOlderCareerMode() {
    panelsType.modesScreen->SelectMode(int(Modes::CAREER));
}

void MainMenuUIHandler::PlayFirstLevel() {
    panelsType.levelsScreen->PlayLevel(0);
}

void MainMenuUIHandler::InitializeTrophies() {
    TrophyCabinet->Object().Get<TrophyCabinetScreen>().InitializeTrophies();
}

void MainMenuUIHandler::OpenseasonPassRace() {
    // The bracket exists only while its event is armed, whichever button led here.
    if (Data::gameSaveData.isSeasonPassEvent) panelsType.modesScreen->PlaySeasonPassRace();
}

void MainMenuUIHandler::LaunchRace(UIBase& from) {
    // Going to LOADING first also keeps the garage's choice, since HandleGameStateChanged does not
    // reset it for that state.
    OpenLoadingPanel();
    from.LoadScene(Scene_Type::Tarmix_Gameplay, 0);
    PlayLevelStartOnLoadingSound();
}

}  // namespace kd
