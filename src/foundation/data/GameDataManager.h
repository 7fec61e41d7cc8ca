#pragma once

#include "foundation/data/GameplayData.h"
#include "foundation/data/PlayerGameData.h"
#include "foundation/data/SeriesStatus.h"
#include "foundation/data/ShopData.h"
#include "platform/scene/Component.h"

namespace kd {

/// Loads the saved data assets at start-up, copies the player's choices into GameplayData, and saves them.
class GameDataManager : public Component {
public:
    static inline Ref<GameDataManager> instance;

    GameData& Game_Data = Shared<GameData>();
    ShopData& Shop_Data = Shared<ShopData>();
    GameplayData& Gameplay_Data = Shared<GameplayData>();
    ChampionLevelSaveStatus& ChampionLevelStatus = Shared<ChampionLevelSaveStatus>();
    EliminationLevelSaveStatus& eliminationSaveStatus = Shared<EliminationLevelSaveStatus>();
    SeasonpassSaveStatus& SeasonpassStatus = Shared<SeasonpassSaveStatus>();
    const GameData GameDataDefault = Assets::Load<GameData>(GameData::AssetFile);
    PlayerGameData playerGameData;

    /// Whether the saves are loaded. The menu must not start before.
    bool IsReady() const { return ready_; }
    /// Ends at once when there is no manager.
    static Routine UntilReady();

    void LoadData();
    void DefaultElimination();
    void DefaultSeasonpass();

    // From GameData to GameplayData.
    void GetControlSetting();
    void SetInitialData();
    void GetAudioSetting();
    /// Notes the device's preset in the player's record, unless the player has chosen a lower one.
    void SaveDeviceTier();

    // Each of these saves GameData.
    void SaveUserName();
    void SaveControlSelection();
    void SaveAudioSetting();
    void UpdateGameData();

    void UpdateChampionData();
    void SaveEliminationData();
    void SaveSeasonpassData();

private:
    void OnCreate() override;
    void OnStart() override { Run(StartUp()); }
    void OnDisable() override { SaveOnLeaving(); }
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    Routine StartUp();
    void SaveOnLeaving();

    bool ready_ = false;
};

}  // namespace kd
