/*
 * Loads the player's records at startup, fits them to the catalogues and hands out snapshots of
 * them for saving. Creation runs in a fixed order: defaults, then the files over them, then the
 * repair of lengths and indexes, and only then the code that indexes by them. The records are
 * static and shared with the menus and the fuel system, while the catalogue bikes receive the
 * upgraded stats from the save.
 */
#include "foundation/data/Data.h"

#include "foundation/Scene_Type.h"
#include "foundation/data/PlayerNames.h"
#include "foundation/data/SaveManager.h"
#include "foundation/data/SeriesStatus.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"

namespace kd {
namespace {

/// Overwrites a new record from its file, or writes the new one where the file gives nothing.
template <class T>
void LoadData(T& record) {
    // The caller fills the record with defaults first, since those are what is written when no
    // record could be read.
    std::string text;
    const SaveManager::Found found = SaveManager::Read(record, &text);
    if (found != SaveManager::Found::NoFile) {
        Log::Info("Trying to load Data: typeof: [{}] jsondata [{}]", T::SaveName, text);
    }
    if (found != SaveManager::Found::Record) SaveManager::SaveDataAsync(record);
}

/// Grows the saved entries to the catalogue. The first is always owned, and stands in for a choice that is not there.
template <class Entry>
void Reconcile(std::vector<Entry>& entries, int& chosen, std::size_t catalogueSize) {
    // A save with 18 bikes and a catalogue of 21 gains three default entries; a longer save keeps
    // its extra ones. The catalogue must not be empty, or there is no first entry to unlock.
    if (entries.size() < catalogueSize) entries.resize(catalogueSize);
    entries.front().islocked = false;
    if (chosen < 0 || chosen >= int(catalogueSize)) chosen = 0;
}

template <class Entry>
bool AllUnlocked(const std::vector<Entry>& entries) {
    // Without the test for empty, none_of would report a list with no entries as fully unlocked.
    return !entries.empty() && std::ranges::none_of(entries, &Entry::islocked);
}

bool OwnsBikes(std::initializer_list<std::size_t> indexes) {
    const auto& bikes = Data::bikeSaveData.data;
    // An index past the saved entries counts as not owned, so this also answers false before the
    // records are loaded.
    return std::ranges::all_of(indexes, [&](std::size_t i) { return i < bikes.size() && !bikes[i].islocked; });
}

Routine AwaitConnection(std::function<void(bool)> ifAvailable, std::function<void()> timeOutCall) {
    const HttpRequest request{.url = Shared<Config>().Get<std::string>("net.checkUrl")};
    const auto response = Shared<Http>().Send(request);
    // Polls once a frame, so the game keeps running during the wait.
    for (float left = 5; left > 0 && response->result == HttpResult::InProgress; left -= Time::Delta()) {
        co_await NextFrame();
    }
    // A timeout reaches both callbacks: first this one with false, then `timeOutCall` if there is
    // one. A request that fails earlier reaches only this one.
    ifAvailable(response->result == HttpResult::Success);
    if (response->result == HttpResult::InProgress && timeOutCall) timeOutCall();
}

}  // namespace

void Data::OnCreate() {
    // A second instance must not reload the static records, which would discard unsaved changes.
    if (Instance) return;
    Singleton::OnCreate();

    // CurrentBike reads through this reference, so it sees the stats that MatchBikeStats writes
    // into the same catalogue.
    bikePersistentData = bikeData;
    bikerPersistentData = bikerData;
    LoadRecords();
    // The indexes have been brought into range by LoadRecords. The menu's copies must be set too,
    // because SaveOnLeaving writes them back into the records.
    MainMenuUIHandler::lastUnlockedBikeSelected = CurBikeIndex = bikeSaveData.curBikeIndex;
    MainMenuUIHandler::lastUnlockedBikerSelected = CurBikerIndex = bikerSaveData.curBikerIndex;
    CountStart();
    MatchBikeStats();
    apkVersion = Shared<Device>().appVersion;
}

void Data::LoadRecords() {
    bikeSaveData = BikeSaveData(int(bikeData.data.size()), bikeData.allBikesUnlocked);
    LoadData(bikeSaveData);
    bikerSaveData = BikerSaveData(int(bikerData.TextureData.size()));
    LoadData(bikerSaveData);
    gameSaveData = GameSaveData();
    LoadData(gameSaveData);

    // Must follow the loading, since a file can bring back a shorter list or an index that the
    // catalogue does not have.
    Reconcile(bikeSaveData.data, bikeSaveData.curBikeIndex, bikeData.data.size());
    Reconcile(bikerSaveData.data, bikerSaveData.curBikerIndex, bikerData.TextureData.size());
    gameSaveData.BringIntoRange();
}

void Data::CountStart() {
    ++gameSaveData.sessionCount;
    // A date that is already there stays as it is, and sessionChanged with it.
    if (!gameSaveData.previousSessionDateTime.empty()) return;
    gameSaveData.previousSessionDateTime = Shared<Device>().Now().Date().ToString();
    ++gameSaveData.sessionChanged;
}

// Each stat goes by its own entry and not by the count of starts, which is in another file: losing one of the two
// then neither zeroes the catalogue nor takes back upgrades that were paid for.
void Data::MatchBikeStats() {
    bool filledIn = false;
    // A saved stat above 0 wins over the catalogue; 0 means that none was saved yet. With a
    // catalogue rpm of 1.2, a saved 0 becomes 1.2, while a saved 1.4 replaces the 1.2 in memory.
    const auto match = [&](float& catalogue, float& saved, int& steps) {
        steps = Clamp(steps, 0, BikeSaveData::MaxUpgradeSteps);
        if (saved > 0) {
            catalogue = saved;
        } else {
            saved = catalogue;
            filledIn = true;
        }
    };
    for (std::size_t i = 0; i < bikeData.data.size(); ++i) {
        Bikes& bike = bikeData.data[i];
        // Indexing is unchecked here and relies on Reconcile having grown the save to the
        // catalogue's length.
        BikeSaveData::SaveData& saved = bikeSaveData.data[i];
        match(bike.rpm, saved.currentRPM, saved.rpmTimesUpgraded);
        match(bike.steerHandling, saved.currentSteer, saved.steerTimesUpgraded);
        match(bike.stiffness, saved.currentTorq, saved.brakeTimesUpgraded);
        match(bike.topSpeed, saved.currentSpeed, saved.speedTimesUpgraded);
    }
    // One save covers all the bikes, and a start that filled in nothing skips it.
    if (filledIn) SaveAllDataAsync();
}

void Data::OnFrame() {
    // Only the registered instance counts, so a duplicate does not add the same frame twice.
    if (Instance == this) gameSaveData.playTime += Time::Delta();
}

void Data::OnAppPause(bool paused) {
    if (paused) SaveOnLeaving();
}

void Data::OnAppFocus(bool focused) {
    if (!focused) SaveOnLeaving();
}

void Data::OnAppQuit() {
    SaveOnLeaving();
}

void Data::SaveOnLeaving() {
    // The menu holds the latest owned choices, which must be copied before the snapshot is taken.
    bikeSaveData.curBikeIndex = MainMenuUIHandler::lastUnlockedBikeSelected;
    bikerSaveData.curBikerIndex = MainMenuUIHandler::lastUnlockedBikerSelected;
    SaveAllDataAsync();
    // A phone may end the app at any moment from here on.
    SaveManager::Flush();
}

void Data::SaveGameDataAsync() {
    SaveManager::SaveDataAsync(gameSaveData);
}

void Data::SaveBikeDataAsync() {
    SaveManager::SaveDataAsync(bikeSaveData);
}

void Data::SaveBikerDataAsync() {
    SaveManager::SaveDataAsync(bikerSaveData);
}

void Data::SaveChampionDataAsync() {
    SaveManager::SaveDataAsync(Shared<ChampionLevelSaveStatus>());
}

void Data::SaveEliminationDataAsync() {
    SaveManager::SaveDataAsync(Shared<EliminationLevelSaveStatus>());
}

void Data::SaveSeasonpassDataAsync() {
    SaveManager::SaveDataAsync(Shared<SeasonpassSaveStatus>());
}

void Data::SaveAllDataAsync() {
    SaveBikeDataAsync();
    SaveBikerDataAsync();
    SaveGameDataAsync();
}

void Data::UpdateLicense(int category) {
    Log::Info(" UpdateLicense::::::{}", category);
    // With a saved category of 2, a call with 1 keeps 2, but still saves.
    UpdateTrophies(std::max(gameSaveData.licenseCategory, category));
}

void Data::UpdateTrophies(int category) {
    // Takes the category as given, even a lower one; UpdateLicense is the way to keep the higher.
    gameSaveData.licenseCategory = category;
    SaveAllDataAsync();
}

void Data::SeasonPassSettings(int opponents) {
    GameSaveData::SeasonPassSaveData run(opponents);
    const auto names = NameGenerator::NameUtility::GetRandomNames(opponents);
    for (int i = 0; i < opponents; ++i) {
        Log::Info("Player name {}", names[i]);
        // The id is the opponent's position in the list.
        run.opponents[i] = {.opponentName = names[i], .opponentId = i};
    }
    // The run is replaced as a whole, so nothing of the previous one survives.
    gameSaveData.seasonPassSavedData = std::move(run);
    SaveAllDataAsync();
}

void Data::ResetSeasonPassSettings() {
    // A run with no opponents stands for no progress, and is saved like any other.
    SeasonPassSettings(0);
}

bool Data::CheckBikesUnlocked() {
    return AllUnlocked(bikeSaveData.data);
}

bool Data::CheckRidersUnlocked() {
    return AllUnlocked(bikerSaveData.data);
}

bool Data::CheckBrandABikeUnlocked() {
    // These numbers are positions in the bike catalogue, here and in the two checks below, so
    // reordering the catalogue changes which bikes they test.
    return OwnsBikes({14});
}

bool Data::CheckBrandBBikesUnlocked() {
    return OwnsBikes({2, 5, 8});
}

bool Data::CheckBrandCBikesUnlocked() {
    return OwnsBikes({1, 4, 7, 9});
}

void Data::CheckInternet(std::function<void(bool)> ifAvailable, std::function<void()> timeOutCall) {
    Run(AwaitConnection(std::move(ifAvailable), std::move(timeOutCall)));
}

void Data::LoadLevelAsync(const std::string& name, bool /*autoDisable*/) {
    levelName_ = name;
    Scenes::Load(levelName_);
    // Whatever scale the previous scene left, such as 0 from a pause, ends with the load.
    Time::SetScale(1);
}

}  // namespace kd
