#include "menus/MainMenuUIHandler.h"

namespace kd {

Routine MainMenuUIHandler::ShowBikeAndBiker() {
    co_await EndOfFrame();
}

void MainMenuUIHandler::ShowBikesTab() {}

void MainMenuUIHandler::ResetGarage() {}

void MainMenuUIHandler::WalkRiderIn() {}

void MainMenuUIHandler::WalkRiderOut() {}

}  // namespace kd
