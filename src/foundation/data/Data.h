#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/BikePersistentData.h"
#include "foundation/data/BikerPersistentData.h"
#include "foundation/data/GameSaveData.h"
#include "foundation/data/GarageSaves.h"

namespace kd {

/// Owns the player's three saved records and the two catalogues, and loads them when it is created.
/// Whoever changes a record asks for its save; nothing is saved periodically.
class Data : public Singleton<Data> {
public:
    static inline int CurBikeIndex = 0;
    static inline int CurBikerIndex = 0;
    static inline int curLevelIndex = 0;
    static inline Ref<BikePersistentData> bikePersistentData;
    static inline Ref<BikerPersistentData> bikerPersistentData;
    static inline GameSaveData gameSaveData;
    static inline BikeSaveData bikeSaveData;
    static inline BikerSaveData bikerSaveData;

    BikePersistentData& bikeData = Shared<BikePersistentData>();
    BikerPersistentData& bikerData = Shared<BikerPersistentData>();
    std::string apkVersion;

    // Each takes its snapshot now and writes it on the worker thread.
    static void SaveGameDataAsync();
    static void SaveBikeDataAsync();
    static void SaveBikerDataAsync();
    static void SaveChampionDataAsync();
    static void SaveEliminationDataAsync();
    static void SaveSeasonpassDataAsync();
    /// The bike, rider and game records.
    static void SaveAllDataAsync();

    static Bikes& CurrentBike() { return bikePersistentData->data.at(CurBikeIndex); }
    static CategoryClass GetCurrentBikeClass() { return CurrentBike().classCategory; }

    /// Never lowers the licence.
    static void UpdateLicense(int category);
    static void UpdateTrophies(int category);
    /// Begins a season-pass run against this many newly drawn opponents.
    static void SeasonPassSettings(int opponents);
    static void ResetSeasonPassSettings();

    static bool CheckBikesUnlocked();
    static bool CheckRidersUnlocked();
    static bool CheckBrandABikeUnlocked();
    static bool CheckBrandBBikesUnlocked();
    static bool CheckBrandCBikesUnlocked();

    /// Answers once: whether the page at "net.checkUrl" could be fetched within five seconds.
    void CheckInternet(std::function<void(bool)> ifAvailable, std::function<void()> timeOutCall = {});
    void LoadLevelAsync(const std::string& name, bool autoDisable);

    /// Reads a record of designer data in the next frame and hands it to `task`.
    template <class T>
    void LoadAsset(std::string name, std::function<void(T)> task) {
        Invoke([name, task] { task(Assets::Load<T>(name)); }, 0);
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    void LoadRecords();
    void CountStart();
    void MatchBikeStats();
    void SaveOnLeaving();

    std::string levelName_;
};

}  // namespace kd
