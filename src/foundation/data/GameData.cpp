/*
 * Keeps the player's progress consistent: it finds and adds modes, changes their lock flags, and
 * derives the cup and licence from the career. NewModes is keyed by GameModes and ModeStatsList by
 * Modes, and their IsModeLocked flags have opposite senses. BringIntoRange completes a loaded
 * record from a new player's and puts the career first, which SetCupsStatus relies on when it
 * reads entry 0. Of the methods here, only UnlockCampaignLevels saves the record itself.
 */
#include "foundation/data/GameData.h"

#include "foundation/data/Checks.h"
#include "foundation/data/Data.h"
#include "foundation/data/SaveManager.h"

namespace kd {
namespace {

constexpr int CareerLevels = 5 * LevelsPerCup;
constexpr auto Cups = {CategoryClass::Rookie, CategoryClass::Amateur, CategoryClass::State, CategoryClass::National,
                       CategoryClass::World};

std::shared_ptr<NewModeStats> NewMode(GameModes mode, int unlocked, int levels) {
    return std::make_shared<NewModeStats>(mode, false, std::vector<NewModeStats::LevelsData>(levels), unlocked);
}

/// The career always has its first level, and one level past the last marks a mode as won.
void FitTo(NewModeStats& mode, const NewModeStats& model) {
    // Padding comes first because the loop below indexes mode.levels up to the model's length.
    PadFrom(mode.levels, model.levels);
    for (std::size_t i = 0; i < model.levels.size(); ++i) {
        if (mode.levels[i].objective.empty()) mode.levels[i].objective = model.levels[i].objective;
    }
    const int fewest = mode.gameMode == GameModes::CAMPAIGN ? 1 : 0;
    // With a model of 10 levels, the career may hold 1 to 11 and another mode 0 to 11, so a loaded
    // 15 becomes 11.
    mode.TotalLevelUnlocked = Clamp(mode.TotalLevelUnlocked, fewest, int(model.levels.size()) + 1);
}

}  // namespace

std::shared_ptr<NewModeStats> GameData::FindMode(GameModes mode) const {
    const auto found = std::ranges::find(NewModes, mode, &NewModeStats::gameMode);
    return found == NewModes.end() ? nullptr : *found;
}

TrophieCup& GameData::TrophiesOf(CategoryClass cup) {
    switch (cup) {
        case CategoryClass::Amateur: return AmateurTrophies;
        case CategoryClass::State: return StateTrophies;
        case CategoryClass::National: return NationalTrophies;
        case CategoryClass::World: return WorldTrophies;
        default: return RookieTrophies;
    }
}

void GameData::AddNewEliminationMode() {
    // Appends without looking for an existing entry, so the caller has to ask FindMode first,
    // which would return the older of two.
    NewModes.push_back(NewMode(GameModes::ELIMINATION, 1, 3));
}

void GameData::AddNewLeaderboardMode() {
    NewModes.push_back(NewMode(GameModes::LEADERBOARD, 0, 10));
}

void GameData::AddNewSeasonpassMode() {
    NewModes.push_back(NewMode(GameModes::SEASONPASS, 0, 4));
}

void GameData::IsLockSeasonpassMode() {
    for (const auto& mode : NewModes) {
        if (mode->gameMode != GameModes::SEASONPASS) continue;
        // Despite the method's name, the mode comes out unlocked. Objective texts and finishRaceOn
        // stay as they were.
        mode->IsModeLocked = false;
        mode->TotalLevelUnlocked = 0;
        for (auto& level : mode->levels) level.isObjectiveComplete = false;
    }
}

void GameData::UnlockMode(Modes mode) {
    for (const auto& entry : ModeStatsList) {
        if (entry->CurrentMode == mode) entry->IsModeLocked = true;
    }
}

bool GameData::GetModeStatus(Modes mode) const {
    // A mode without an entry counts as still on offer.
    bool onOffer = true;
    for (const auto& entry : ModeStatsList) {
        if (entry->CurrentMode == mode) onOffer = !entry->IsModeLocked;
    }
    return onOffer;
}

void GameData::UnlockNewMode(GameModes mode) {
    for (const auto& entry : NewModes) {
        if (entry->gameMode == mode) entry->IsModeLocked = false;
    }
}

bool GameData::GetModeStatus(GameModes mode) const {
    // A mode without an entry counts as unlocked.
    bool unlocked = true;
    for (const auto& entry : NewModes) {
        if (entry->gameMode == mode) unlocked = !entry->IsModeLocked;
    }
    Log::Info("Status {}", unlocked ? "True" : "False");
    return unlocked;
}

void GameData::SetCupsStatus() {
    const int unlocked = NewModes.at(0)->TotalLevelUnlocked;
    Log::Info("SetCupsStatus {} ::currentCup ::{} licenseCategory:: {}", CurrentGameModeStats->TotalLevelUnlocked,
              currentCup, Data::gameSaveData.licenseCategory);

    // Levels 1 to 10 give 0 and leave cup and licence alone; 11 gives 1, which is Amateur and
    // licence 1. A won career at 51 gives 5, where the cup is capped at World but the licence
    // still rises to 5.
    const int cupsBehind = (unlocked - 1) / LevelsPerCup;
    if (cupsBehind >= 1 && cupsBehind <= GameSaveData::TopLicense) {
        currentCup = std::min(CategoryClass(int(CategoryClass::Rookie) + cupsBehind), CategoryClass::World);
        Data::UpdateLicense(cupsBehind);
        Log::Info(" licenseCategory:: {}", Data::gameSaveData.licenseCategory);
    }
    Log::Info(":::SetCupsStatus {} ::currentCup ::{}", unlocked, currentCup);
}

bool GameData::SetLicense() const {
    const int unlocked = CurrentGameModeStats->TotalLevelUnlocked;
    // True at 11, 21, 31, 41 and 51. The first test rules out 1, where no cup has been finished
    // yet.
    return unlocked > 1 && unlocked <= CareerLevels + 1 && unlocked % LevelsPerCup == 1;
}

bool GameData::CheckCampaignLevelsUnlocked() const {
    return !ModeStatsList.empty() && ModeStatsList.front()->CurrentMode == Modes::CAREER &&
           ModeStatsList.front()->TotalLevelUnlocked >= 3 * LevelsPerCup;
}

void GameData::UnlockCampaignLevels() {
    for (const auto& mode : NewModes) {
        // Opens the 50th level without marking the career as won, which would take 51.
        if (mode->gameMode == GameModes::CAMPAIGN) mode->TotalLevelUnlocked = CareerLevels;
    }
    SaveManager::SaveData(*this);
}

void GameData::BringIntoRange(const GameData& newPlayer) {
    for (const auto& model : newPlayer.NewModes) {
        if (!FindMode(model->gameMode)) NewModes.push_back(std::make_shared<NewModeStats>(*model));
    }
    // Restores the career to entry 0 whatever order the save had; the other modes keep their
    // order.
    std::ranges::stable_partition(NewModes, [](const auto& mode) { return mode->gameMode == GameModes::CAMPAIGN; });
    for (const auto& mode : NewModes) {
        if (const auto model = newPlayer.FindMode(mode->gameMode)) FitTo(*mode, *model);
    }
    // After a load the selected mode is a copy outside NewModes, so the loop above has not reached
    // it. If its mode is unknown to the model, the career entry itself is selected and shared.
    if (const auto model = newPlayer.FindMode(CurrentGameModeStats->gameMode)) {
        FitTo(*CurrentGameModeStats, *model);
    } else {
        CurrentGameModeStats = NewModes.front();
    }

    for (const auto& model : newPlayer.ModeStatsList) {
        if (std::ranges::find(ModeStatsList, model->CurrentMode, &ModeStats::CurrentMode) == ModeStatsList.end()) {
            ModeStatsList.push_back(std::make_shared<ModeStats>(*model));
        }
    }
    // The trophy cabinet builds an empty record from the career's progress.
    for (const CategoryClass cup : Cups) {
        if (TrophiesOf(cup).IsLevelLengthSet()) TrophiesOf(cup).level->resize(LevelsPerCup);
    }

    if (Trim(PlayerName).empty()) PlayerName = newPlayer.PlayerName;
    if (!IsDeclared(currentCup)) currentCup = newPlayer.currentCup;
    // One undeclared value resets both settings. They are written into the existing object, so
    // GameplayData, which shares it, sees them too.
    if (!IsDeclared(ControlSetting->ControlMode) || !IsDeclared(ControlSetting->AccelerationType)) {
        *ControlSetting = *newPlayer.ControlSetting;
    }
    for (int* count : {&TotalCoins, &TournamentPasses, &TutorialStepCount}) *count = std::max(*count, 0);
}

void GameData::Check(const JsonValue& json) const {
    Require(!NewModes.empty() && NewModes.front()->gameMode == GameModes::CAMPAIGN, json["NewModes"],
            "expected the career first");
    RequireRange(json, "TotalCoins", 0, 1e9);
    RequireRange(json, "TournamentPasses", 0, 1e9);
}

}  // namespace kd
