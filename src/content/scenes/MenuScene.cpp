/*
 * Puts the menu together: the sounds first, then the controller, the showroom and the screens laid
 * over it. MainMenuUIHandler is the hub: ConnectShowroom gives it the cameras, the profiles and
 * the rider's spots, and each screen builder but the loading screen's takes it as an argument.
 */
#include "content/scenes/MenuScene.h"

#include "content/models/Showroom.h"
#include "content/screens/Logo.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/sounds/SoundObjects.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace kd {
namespace {

void ConnectShowroom(MainMenuUIHandler& menu, const Showroom& showroom) {
    // The pointers lead to objects of the scene and not into the Showroom, which is a local of
    // BuildMenuScene.
    menu.CameraView = showroom.camera;
    menu.menuCamera = showroom.menuCamera;
    menu.garageCamera = showroom.garageCamera;
    menu.ridersCamera = showroom.ridersCamera;
    menu.modeSelectionCamera = showroom.modeSelectionCamera;
    menu.postProcessingAttributes = showroom.volume;
    menu.PostProcessObject = showroom.volume->Object();
    menu.normalProfile = showroom.normalProfile;
    menu.modeSelectionProfile = showroom.modeSelectionProfile;
    menu.TargetFirstTransform = showroom.firstTarget;
    menu.TargetSecondTransform = showroom.secondTarget;
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    sounds::AddMenuService(scene);
    // Ahead of the screens, which use it as they wake.
    auto& menu = scene.AddObject("Menu").Add<MainMenuUIHandler>();
    // The cameras and spots have to exist before the menu is given them and before the garage
    // screen is built on them.
    const Showroom showroom = BuildShowroom(scene);
    ConnectShowroom(menu, showroom);

    const auto loading = kit::Canvas(menu.Object(), "Loading", kit::order::Loading);
    LoadingScreen(loading);
    menu.LoadingPanel = loading;

    AddMainMenuScreen(menu);
    AddQuitScreen(menu);
    AddTopBar(menu);
    AddShopScreen(menu);
    AddFuelPopUp(menu);
    AddDailyRewardsScreen(menu);

    AddModeSelection(menu);
    AddCareerLevels(menu);
    AddChampionshipLevels(menu);
    AddBracket(menu);
    AddLicencePopUp(menu);
    AddTrophyCabinet(menu);

    AddGarageScreen(menu, showroom);
    AddUpgradePanel(menu);

    AddSettingsHub(menu);
    AddSoundsDisplayPage(menu);
    AddGraphicsPage(menu);
    AddControlsPage(menu);
    AddProfilePage(menu);
}

}  // namespace kd
