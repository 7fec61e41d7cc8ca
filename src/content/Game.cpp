#include "content/Game.h"

#include "content/circuits/CircuitPictures.h"
#include "content/circuits/TrackScene.h"
#include "content/models/Catalogues.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RaceScene.h"
#include "content/scenes/StartUpScenes.h"
#include "content/screens/services/Services.h"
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
#include "platform/scene/Scene.h"
#include "presentation/audio/Sound_Events.h"
#include "presentation/quality/LightData.h"
#include "race/ai/OpponentTuning.h"

namespace kd {
namespace {

template <class... DataAssets>
void Load() {
    (Shared<DataAssets>(), ...);
}

void LoadDesignerData() {
    CheckServiceSettings();
    Load<GameData, GameplayData, ShopData, BikePersistentData, BikerPersistentData, DailyRewardsValues>();
    Load<CampaignModeDetails, ChampionModeLevelData, EliminationModeLevelData, SeasonpassSaveStatus>();
    Load<KnockOutLevelData, QuickRaceLevelData, CarrierLevelsData, TimeAttackLevelData, ModesData>();
    Load<TracksDescriptions, CountriesCollction, NameGenerator::NameUtility::NamesList>();
    Load<LightData, Sound_Events>();
    Load<BikeTunings, OpponentTuning>();
    circuits::AssignTrackImages();
    FillCatalogueModels();
}

void Register(Scene_Type scene, Scenes::Builder builder) {
    Scenes::Register(int(scene), NameOf(scene), std::move(builder));
}

void RegisterScenes() {
    Register(Scene_Type::PreSplash, BuildPreSplashScene);
    Register(Scene_Type::Splash, BuildSplashScene);
    Register(Scene_Type::New_UI, BuildMenuScene);
    Scenes::Register(int(Scene_Type::Menu), NameOf(Scene_Type::New_UI), BuildMenuScene);
    Register(Scene_Type::Tarmix_Gameplay, BuildRaceScene);
    circuits::RegisterTrackScenes(int(Scene_Type::Tarmix_New_Garage) + 1);
}

}  // namespace

void InstallGame() {
    LoadDesignerData();
    RegisterScenes();
}

void StartGame() {
    InstallGame();
    Scenes::Load(0);
}

}  // namespace kd
