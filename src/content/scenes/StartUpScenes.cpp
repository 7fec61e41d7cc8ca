/*
 * Assembles the two scenes that run before the menu. The first holds the logo and the component
 * that moves it; the second creates the services and then a loading screen. The scene to open next
 * and the bar to fill are handed to LoadScene as plain fields, and InitializationHandler joins it
 * on the same canvas object.
 */
#include "content/scenes/StartUpScenes.h"

#include "content/screens/Logo.h"
#include "content/screens/services/Services.h"
#include "foundation/CoroutineRunner.h"
#include "foundation/GameStateController.h"
#include "foundation/InitializationHandler.h"
#include "foundation/LoadScene.h"
#include "foundation/SceneLoader.h"
#include "foundation/SplashLoader.h"
#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/PlayerSessionManager.h"
#include "presentation/quality/QualityControl.h"
#include "presentation/quality/QualityHandler.h"

namespace kd {
namespace {

/// Each on a root object of its own, so that it can survive scene loads. They are created in this order.
void AddServices(Scene& scene) {
    scene.AddObject("GameStateController").Add<GameStateController>();
    scene.AddObject("SceneLoader").Add<SceneLoader>();
    scene.AddObject("CoroutineRunner").Add<CoroutineRunner>();
    scene.AddObject("Data").Add<Data>();
    scene.AddObject("GameDataManager").Add<GameDataManager>();
    scene.AddObject("FuelSystemManager").Add<FuelSystemManager>();
    scene.AddObject("PlayerSessionManager").Add<PlayerSessionManager>();
    scene.AddObject("QualityControl").Add<QualityControl>();
    scene.AddObject("QualityHandler").Add<QualityHandler>();
}

}  // namespace

void BuildPreSplashScene(Scene& scene) {
    const auto canvas = kit::Canvas(scene.AddObject("Interface"), "splash");
    kit::Backdrop(canvas);
    auto& loader = canvas.Object().Add<SplashLoader>();
    // The loader is added first because the logo takes its starting height from ScreenOutPosition,
    // so the two agree on where the drop begins.
    loader.LoadingIcon = Logo(canvas).At(anchor::Center, 0, loader.ScreenOutPosition.y);
}

void BuildSplashScene(Scene& scene) {
    // Services go in ahead of the interface, so they are already in the scene when LoadScene and
    // InitializationHandler are added.
    AddServices(scene);
    AddOnlineServices(scene);

    const auto canvas = kit::Canvas(scene.AddObject("Interface"), "splash");
    auto& loader = canvas.Object().Add<LoadScene>();
    loader.sceneName = NameOf(Scene_Type::New_UI);
    loader.loadingFiller = LoadingScreen(canvas);
    canvas.Object().Add<InitializationHandler>();
}

}  // namespace kd
