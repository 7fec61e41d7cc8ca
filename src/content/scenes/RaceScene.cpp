/*
 * Puts a race together: the managers, the recipes for the bikes, the interface with its result
 * screens and, at the end, the GameManager. No bike is built here; AddSpawner hands SpawningSystem
 * named recipes, and a bike takes shape when a recipe is run on an object. The player's current
 * bike and class are read while the scene is built, so they have to be chosen before.
 */
#include "content/scenes/RaceScene.h"

#include "content/kit/Theme.h"
#include "content/models/ModelPictures.h"
#include "content/screens/menu/CareerScreens.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/race/RaceInterface.h"
#include "content/screens/race/ResultScreens.h"
#include "content/sounds/SoundObjects.h"
#include "content/templates/BikeTemplate.h"
#include "content/templates/OpponentPace.h"
#include "content/templates/RaceCamera.h"
#include "foundation/data/Data.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "progression/GameUnlockReward.h"
#include "race/GameManager.h"
#include "race/LapSystem.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/SpawningSystem.h"
#include "race/TrackPoint.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/ManagerPanel.h"

namespace kd {
namespace {

BikeSource RaceBike(int catalogueIndex, BikeRider rider) {
    // Captures the index and the rider by value, since the recipe outlives this call.
    const auto build = [=](SceneObject& bike) {
        BuildBike(bike, catalogueIndex, rider);
        if (rider == BikeRider::Computer) SetOpponentPace(bike, catalogueIndex);
        bike.Add<LapSystem>();
        bike.Add<TrackPoint>();
        sounds::AddBikeSounds(bike, rider == BikeRider::Player);
        AddBikeInterface(bike, rider == BikeRider::Player);
    };
    return {.name = fmt::format("Racer{}_Bike", catalogueIndex), .recipe = build};
}

void AddSpawner(SceneObject& object) {
    auto& spawner = object.Add<SpawningSystem>();
    spawner.BikeCamera = BuildRaceCamera;

    // The field rides bikes of about the player's class, in any livery but the player's own.
    const auto& catalogue = Shared<BikePersistentData>().data;
    const int playersClass = int(Data::GetCurrentBikeClass());
    for (int i = 0; i < int(catalogue.size()); ++i) {
        // Every bike goes in, so a place in this list equals the catalogue index. The opponents'
        // list skips bikes, so its places need not.
        spawner.bikersToSpwn.PlayerPrefabs.push_back(RaceBike(i, BikeRider::Player));
        // With the player in class 2, bikes of classes 1 to 3 qualify. If no other bike is that
        // close, the opponents' list stays empty.
        if (i != Data::CurBikeIndex && std::abs(int(catalogue[i].classCategory) - playersClass) <= 1) {
            spawner.bikersToSpwn.OpponentsPrefab.push_back(RaceBike(i, BikeRider::Computer));
        }
    }
}

void AddBikeRewards(GameplayUIManager& ui) {
    auto& rewards = ui.Object().Add<GameUnlockReward>();
    // ManagerPopupPanel is used at once, so the interface has to be built before this is called.
    rewards.managerPanel = ui.ManagerPopupPanel->Object().Get<ManagerPanel>();
    // Each picture slot takes the reward of the same index, so Rewards has to be at least as long
    // as rewardImages.
    for (std::size_t i = 0; i < rewards.rewardImages.size(); ++i) {
        rewards.rewardImages[i] = BikePicture(GameUnlockReward::Rewards[i].bike);
    }
}

/// Clears the screen until the intro's cameras, and then the bike's, take it over.
SceneObject& AddMainCamera(Scene& scene) {
    auto& camera = scene.AddObject("MainCamera").Add<Camera>();
    // With no layers it shows the backdrop and none of the scene's objects.
    camera.layers = {};
    camera.backdrop = Backdrop::Color;
    return camera.Object();
}

}  // namespace

void BuildRaceScene(Scene& scene) {
    auto& race = scene.AddObject("RaceManager").Add<RaceManager>();
    AddOpponentProgression(scene.AddObject("AIProgressionHandler"));
    auto& ranking = scene.AddObject("RankManager").Add<RankManager>();
    ranking.defaultColor = kit::palette::Glass;
    ranking.playerColorDark = kit::palette::Accent;
    AddSpawner(scene.AddObject("SpawningSystem"));
    AddRaceCameraSupport(scene);
    sounds::AddRaceService(scene);

    GameplayUIManager& ui = BuildRaceInterface(scene, race);
    BuildFinishBanner(ui);
    BuildCompleteScreen(ui);
    BuildFailScreen(ui);
    AddBikeRewards(ui);
    AddBracket(ui);
    AddLicencePopUp(ui);
    AddFuelPopUp(ui);

    // Last, since a tutorial skips the intro: the others must hear of CUTSCENE before this answers it with GAMEPLAY.
    scene.AddObject("GameManager").Add<GameManager>().MainCameraObject = AddMainCamera(scene);
}

}  // namespace kd
