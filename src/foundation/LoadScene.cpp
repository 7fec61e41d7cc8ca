/*
 * Loads the scene called sceneName and shows the progress on the filler. MoveOn is reached either
 * from OnStart or from the plug-ins' event.
 */
#include "foundation/LoadScene.h"

#include "foundation/SceneLoader.h"
#include "foundation/data/GameDataManager.h"
#include "platform/ui/Image.h"

namespace kd {

void LoadScene::OnEnable() {
    Log::Info("HandleOnPluginsLoadedEvent Enable");
    Listen(OnPluginsLoadedEvent.GameEvent, &LoadScene::HandleOnPluginsLoadedEvent);
}

void LoadScene::OnDisable() {
    Log::Info("HandleOnPluginsLoadedEvent Disable");
}

void LoadScene::OnStart() {
    gameData.Current_SceneType = Scene_Type::Splash;
    Log::Info("Start");
    // The scene of build index 0 moves on here and its handler ignores the event, so it does not
    // load twice. At other indices the event is awaited, unless the quality is low.
    if (SceneLoader::CurrentLevel() == 0 || gameplayData.qualitySetting.CurrentQuality == Quality::Low) MoveOn();
}

void LoadScene::HandleOnPluginsLoadedEvent() {
    const int buildIndex = SceneLoader::CurrentLevel();
    Log::Info("HandleOnPluginsLoadedEvent:::::::{}", buildIndex);
    if (buildIndex != 0) MoveOn();
}

void LoadScene::MoveOn() {
    // The time scale is restored even if the name is empty and the scene stays.
    Time::SetScale(1);
    if (!sceneName.empty()) Run(Load());
}

Routine LoadScene::Load() {
    co_await NextFrame();
    co_await GameDataManager::UntilReady();
    const auto load = Scenes::Load(sceneName);
    // Without a load to follow, the routine simply ends.
    while (load && !load->isDone) {
        if (loadingFiller) loadingFiller->fillAmount = load->progress;
        co_await NextFrame();
    }
}

}  // namespace kd
