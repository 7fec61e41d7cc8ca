#include "menus/MainMenuUIHandler.h"

namespace kd {

void MainMenuUIHandler::SelectCurrentMode() {}

void MainMenuUIHandler::SelectOlderCareerMode() {}

void MainMenuUIHandler::PlayFirstLevel() {}

void MainMenuUIHandler::InitializeTrophies() {}

void MainMenuUIHandler::OpenseasonPassRace() {}

}  // namespace kd
