/*
 * Brings the game up in a fixed order: designer data, the scene list, a check of the media, and
 * then the first scene. InstallGame does the first two steps, and StartGame adds the rest. Many
 * calls in the loading and checking steps drop their results, because they are made early just to
 * bring a problem to light before the first scene is asked for.
 */
#include "content/Game.h"

#include "content/circuits/CircuitPictures.h"
#include "content/circuits/TrackScene.h"
#include "content/models/Catalogues.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RaceScene.h"
#include "content/scenes/StartUpScenes.h"
#include "content/screens/services/Services.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/BikeTuning.h"
#include "foundation/Scene_Type.h"
#include "foundation/data/BikePersistentData.h"
#include "foundation/data/BikerPersistentData.h"
#include "foundation/data/DailyRewardsValues.h"
#include "foundation/data/FlagsCollection.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/ModeTables.h"
#include "foundation/data/PlayerNames.h"
#include "foundation/data/ShopData.h"
#include "foundation/data/TracksDescriptions.h"
#include "menus/Links.h"
#include "platform/core/Format.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Scene.h"
#include "platform/text/Font.h"
#include "presentation/audio/Sound_Events.h"
#include "race/ai/OpponentTuning.h"

namespace kd {
namespace {

// The fold runs from left to right, so the assets are asked for in the order of the template
// arguments.
template <class... DataAssets>
void Load() {
    (Shared<DataAssets>(), ...);
}

void LoadDesignerData() {
    CheckServiceSettings();
    for (const Link link : ValuesOf<Link>()) AddressOf(link);
    Load<GameData, GameplayData, ShopData, BikePersistentData, BikerPersistentData, DailyRewardsValues>();
    Load<CampaignModeDetails, ChampionModeLevelData, EliminationModeLevelData, SeasonpassSaveStatus>();
    Load<KnockOutLevelData, QuickRaceLevelData, CarrierLevelsData, TimeAttackLevelData, ModesData>();
    Load<TracksDescriptions, CountriesCollction, NameGenerator::NameUtility::NamesList>();
    Load<BikeTunings, OpponentTuning, Sound_Events>();
    circuits::AssignTrackImages();
    FillCatalogueModels();
}

/// These files are not read until they are drawn or heard, which would be too late to refuse the start.
void CheckMedia() {
    // Each font is a function, and calling it once here brings up a problem now instead of at the
    // first text drawn.
    for (const auto open : {Font::Display, Font::Body, Font::Icons}) open();
    RequireShaderFiles();
    for (const Country& country : Shared<CountriesCollction>().Countries) Assets::Locate(country.FlagFile());
    for (const TrackNames track : ValuesOf<TrackNames>()) Assets::Locate(circuits::PictureFile(track));

    sounds::DefineEvents();
    for (const auto name : {sounds::TyreSqueal, sounds::GrassRoll, sounds::GravelRoll}) name();
    AudioClip::CheckAssets();
}

void Register(Scene_Type scene, Scenes::Builder builder) {
    Scenes::Register(int(scene), NameOf(scene), std::move(builder));
}

void RegisterScenes() {
    Register(Scene_Type::PreSplash, BuildPreSplashScene);
    Register(Scene_Type::Splash, BuildSplashScene);
    Register(Scene_Type::New_UI, BuildMenuScene);
    // Menu's number gets the name and builder of New_UI, so both numbers lead to the same menu
    // scene.
    Scenes::Register(int(Scene_Type::Menu), NameOf(Scene_Type::New_UI), BuildMenuScene);
    Register(Scene_Type::Tarmix_Gameplay, BuildRaceScene);
    // The track scenes are numbered from the value after Tarmix_New_Garage, so they move if that
    // value changes.
    circuits::RegisterTrackScenes(int(Scene_Type::Tarmix_New_Garage) + 1);
}

}  // namespace

void InstallGame() {
    LoadDesignerData();
    RegisterScenes();
}

void StartGame() {
    InstallGame();
    CheckMedia();
    // Scene 0 has to be in the build list by now, which is why InstallGame comes first.
    Scenes::Load(0);
}

}  // namespace kd
