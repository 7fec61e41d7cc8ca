/*
 * Opens the menu scene once both the ads' event has come and the game data is ready.
 */
#include "foundation/InitializationHandler.h"

#include "foundation/SceneLoader.h"
#include "foundation/data/GameDataManager.h"

namespace kd {
namespace {

Routine OpenMenu() {
    // The event may come before the data is ready.
    co_await GameDataManager::UntilReady();
    SceneLoader::LoadScene(Scene_Type::Menu);
}

}  // namespace

void InitializationHandler::OnEnable() {
    Listen(OnAdsInitializationCompleteEvent.GameEvent, [this] { Run(OpenMenu()); });
}

}  // namespace kd
