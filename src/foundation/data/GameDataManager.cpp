/*
 * Fills the shared data records from their saves at start-up, hands the player's choices to
 * GameplayData, and writes the records back. StartUp runs the load, then the copying, and sets
 * ready_ last, which releases UntilReady and allows saving on leaving. Controls are shared between
 * the two records by pointer, while name, tutorial state and volumes are copies that must be
 * carried across by hand.
 */
#include "foundation/data/GameDataManager.h"

#include "foundation/Singleton.h"
#include "foundation/data/Data.h"
#include "foundation/data/SaveManager.h"

namespace kd {
namespace {

constexpr float SecondLoadDelay = 0.12f;

template <class Status>
void LoadStatus(Status& status) {
    // The asset serves twice: as the defaults for the load and as the model that BringIntoRange
    // completes the record from.
    const auto newPlayer = Assets::Load<Status>(Status::AssetFile);
    SaveManager::LoadData(status, newPlayer);
    status.BringIntoRange(newPlayer);
}

}  // namespace

void GameDataManager::OnCreate() {
    KeepFirst(instance, *this);
}

Routine GameDataManager::StartUp() {
    // A second manager stops here and never becomes ready, so SaveOnLeaving writes nothing for it
    // either.
    if (instance != this) co_return;

    // A missing file is only written by the first load; the second brings its defaults in.
    LoadData();
    co_await Seconds(SecondLoadDelay);
    LoadData();
    co_await EndOfFrame();

    // Has to follow the last load, since these calls copy out of Game_Data.
    GetControlSetting();
    SetInitialData();
    GetAudioSetting();
    SaveDeviceTier();
    Gameplay_Data.IsGameplay = false;
    Data::gameSaveData.isFuelSystem = true;
    ready_ = true;
}

Routine GameDataManager::UntilReady() {
    while (instance && !instance->IsReady()) co_await NextFrame();
}

void GameDataManager::LoadData() {
    SaveManager::LoadData(Game_Data, GameDataDefault);
    Game_Data.BringIntoRange(GameDataDefault);
    SaveManager::LoadData(Shop_Data, Assets::Load<ShopData>(ShopData::AssetFile));
    LoadStatus(ChampionLevelStatus);
    DefaultElimination();
    DefaultSeasonpass();
}

void GameDataManager::DefaultElimination() {
    LoadStatus(eliminationSaveStatus);
}

void GameDataManager::DefaultSeasonpass() {
    LoadStatus(SeasonpassStatus);
}

void GameDataManager::GetControlSetting() {
    Gameplay_Data.ControlSetting = Game_Data.ControlSetting;
}

void GameDataManager::SetInitialData() {
    Gameplay_Data.PlayerName = Game_Data.PlayerName;
    Gameplay_Data.TutorialStepCount = Game_Data.TutorialStepCount;
    Gameplay_Data.IsTutorial = Game_Data.IsTutorial;
}

void GameDataManager::GetAudioSetting() {
    Gameplay_Data.AudioVolume = Game_Data.AudioVolume;
}

void GameDataManager::SaveDeviceTier() {
    DeviceTier& saved = Data::gameSaveData.currentDeviceTier;
    // The lower tier wins: a saved High with preset 1 becomes Mid, while a saved Low stays Low.
    saved = std::min(saved, DeviceTier(Gameplay_Data.qualitySetting.CurrentQualityNumber));
}

void GameDataManager::SaveUserName() {
    // The name is edited in Game_Data and copied outwards, the reverse of the controls and volumes
    // below.
    Gameplay_Data.PlayerName = Game_Data.PlayerName;
    UpdateGameData();
}

void GameDataManager::SaveControlSelection() {
    Game_Data.ControlSetting = Gameplay_Data.ControlSetting;
    UpdateGameData();
}

void GameDataManager::SaveAudioSetting() {
    Game_Data.AudioVolume = Gameplay_Data.AudioVolume;
    UpdateGameData();
}

void GameDataManager::UpdateGameData() {
    SaveManager::SaveData(Game_Data);
}

void GameDataManager::UpdateChampionData() {
    SaveManager::SaveData(ChampionLevelStatus);
}

void GameDataManager::SaveEliminationData() {
    SaveManager::SaveData(eliminationSaveStatus);
}

void GameDataManager::SaveSeasonpassData() {
    SaveManager::SaveData(SeasonpassStatus);
}

void GameDataManager::OnAppPause(bool paused) {
    if (paused) SaveOnLeaving();
}

void GameDataManager::OnAppFocus(bool focused) {
    if (!focused) SaveOnLeaving();
}

// Pausing, losing focus and being disabled all end here. It saves Game_Data alone; the champion,
// elimination and season records need their own calls.
void GameDataManager::SaveOnLeaving() {
    // Before the load, the asset is still a new player's and would wipe the file.
    if (ready_) UpdateGameData();
}

}  // namespace kd
