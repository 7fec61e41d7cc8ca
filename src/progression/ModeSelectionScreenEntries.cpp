/*
 * Starts the knockout, quick, championship, elimination and season pass modes from the mode
 * screen. The entries that cost coins or passes take the fee before they set up the race data and
 * the mode's record, then hand over to a race, a level list or the season pass panel. The order of
 * calls matters: OpenCurrentMode writes to whichever record is current, and the routines that
 * enter riders in a series read playerNames only at the end of the frame, so the names must be
 * generated by then. Championship can be resumed from its save, while elimination starts a new
 * series at each entry.
 */
#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/ChampionLevelSelection.h"
#include "progression/ModeSelectionScreen.h"
#include "progression/SeasonPassScreen.h"
#include "race/LevelSetup.h"

namespace kd {
namespace {

/// An elimination series and a season pass open on one of this many tracks.
constexpr int OpeningTracks = 8;

MainMenuUIHandler& Menu() {
    return *MainMenuUIHandler::Instance;
}

// Looked up through the menu at each call, so the menu must exist before a season pass entry runs.
SeasonPassScreen& Bracket() {
    return Menu().seasonPassEvent->Object().Get<SeasonPassScreen>();
}

}  // namespace

void ModeSelectionScreen::PlayKnockOutRace() {
    gameplayData.CurrentMode = Modes::KNOCKOUT;
    gameplayData.gameMode = GameModes::KNOCKOUT;
    const auto mode = gameData.FindMode(GameModes::KNOCKOUT);
    // A missing record is treated like a locked one: no race is launched, and CurrentGameModeStats
    // keeps the record it had.
    if (!mode || mode->IsModeLocked) return Menu().PlayLevelStartOnLoadingSound();

    gameData.CurrentGameModeStats = mode;
    SetUpKnockout();
    playerNames.GenerateNames();
    Menu().LaunchRace(*this);
    LogModeSelectionEvent(NameOf(GameModes::KNOCKOUT) + "_ModeClicked");
}

void ModeSelectionScreen::PlayQuickRace() {
    // Exactly the fee is enough and leaves 0 coins. One coin less ends here, with nothing taken
    // and the chosen mode unchanged.
    if (gameData.TotalCoins < QuickRaceFee()) {
        notEnoughCoinsText->SetActive(true);
        tween::Scale(*this, *notEnoughCoinsText, Vec3(1.2f), 1.5f).SetEase(Ease::OutBack);
        PlayErrorSound();
        Run(DisableNotEnoughCoinsText());
        return;
    }
    gameData.TotalCoins -= QuickRaceFee();
    // It keeps its result in a record of its own, so that it moves no other mode on.
    gameplayData.CurrentMode = Modes::QUICKRACE;
    gameplayData.gameMode = GameModes::PRACTICE;
    gameData.CurrentGameModeStats = gameData.FindMode(GameModes::PRACTICE);
    SetUpQuickRace();
    playerNames.GenerateNames();
    SetCurrentModeValues();
    // The fee is already off TotalCoins, so listeners find the new sum.
    OnCoinsUpdatedEvent.InvokeEvent();

    Menu().LaunchRace(*this);
    GameDataManager::instance->UpdateGameData();
    LogModeSelectionEvent(NameOf(Modes::QUICKRACE) + "_ModeClicked");
}

// Waits longer than the 1.5 seconds that the growing takes, hides the text, then brings it back to
// size 1 so that the next refusal can grow it again.
Routine ModeSelectionScreen::DisableNotEnoughCoinsText() {
    co_await Seconds(2);
    notEnoughCoinsText->SetActive(false);
    tween::Scale(*this, *notEnoughCoinsText, Vec3(1), 1).SetEase(Ease::OutBack);
}

void ModeSelectionScreen::PlayChampionMode() {
    if (!IsChosen(GameModes::CHAMPIONSHIP)) return;
    ChampionLevelSaveStatus& status = championLevelSaveStatusData;
    // An unlocked series has been paid for, so coming back to it costs no passes and brings back
    // its saved riders.
    if (status.IsModeUnlocked) {
        ResumeChampionMode();
    } else {
        if (gameData.currentCup == CategoryClass::Rookie) return RefuseEntry("UNLOCK ON AMATEUR CUP!");
        // PayPasses stands last because it takes the passes as it checks them: a player without a
        // cup is turned away before it runs.
        if (gameData.currentCup == CategoryClass::None || !PayPasses()) return RefuseEntry("NOT ENOUGH PASSES!");
        status.IsModeUnlocked = true;
        // Must be set before ChampionModeDataAssign, which turns it into a level index: 1 gives
        // index 0.
        status.TotalLevelsUnlocked = 1;
        ChampionModeDataAssign();
        playerNames.GenerateNames();
        Run(AssignChampionPlayerName());
    }
    // Copies the series' progress to the mode's record, from which CurrentChampionLevelSelection
    // takes the level to show.
    OpenCurrentMode(status.TotalLevelsUnlocked);
    CurrentChampionLevelSelection();
}

void ModeSelectionScreen::PlayEliminationRace() {
    // The run is written into the current record, which must be the series' own.
    if (!IsChosen(GameModes::ELIMINATION)) return;
    // Passes are taken at each entry, since this begins a new series at level 1 and resumes none.
    if (!PayPasses()) return RefuseEntry("NOT ENOUGH PASSES!");
    eliminationLevelSaveStatus.IsModeUnlocked = true;
    eliminationLevelSaveStatus.TotalLevelsUnlocked = 1;
    OpenCurrentMode(1);
    EliminationModeDataAssign();
    playerNames.GenerateNames();
    // The riders are entered at the end of the frame, from the names generated just above.
    Run(AssignEliminationPlayerName());
    Menu().LaunchRace(*this);
    LogModeSelectionEvent(NameOf(gameplayData.gameMode) + "_ModeClicked");
}

void ModeSelectionScreen::PlaySeasonPassRace() {
    // A save that was armed in the run that would have given it the mode's record gains the record when its event
    // is begun, or the event could never be entered.
    if (!gameData.FindMode(GameModes::SEASONPASS)) gameData.AddNewSeasonpassMode();
    const bool isSelected = SetModeStatus(int(GameModes::SEASONPASS));
    PlayButtonClickForward();
    // A refused selection leaves another mode's record current, which an event must not begin on.
    if (!isSelected) return;
    // Other races may have been run since an event was begun, so its duel is set up afresh too.
    SeasonpassModeDataAssign();
    // RestoreNames also rewrites the racers' names, so it is asked only when the mode has been
    // opened before. If it finds a finished or unseeded bracket, the event starts anew below.
    const bool isUnderWay = gameData.CurrentGameModeStats->TotalLevelUnlocked > 0 && Bracket().RestoreNames();
    if (!isUnderWay) {
        Bracket().ResetSeasonpassNames();
        OpenCurrentMode(1);
        // SetQuaterfinalNames later copies these into the emptied bracket.
        playerNames.GenerateNames();
    }
    Menu().OpenSeasonPassPanel();
    LogModeSelectionEvent(NameOf(gameplayData.gameMode) + "_ModeClicked");
}

// Takes the whole price or nothing: with a price of 3, a player with 3 passes pays and keeps 0,
// while one with 2 gets false and keeps both. Elimination is charged the championship's price too.
bool ModeSelectionScreen::PayPasses() {
    if (gameData.TournamentPasses < championModeLevelData.tournamentPasses) return false;
    gameData.TournamentPasses -= championModeLevelData.tournamentPasses;
    return true;
}

void ModeSelectionScreen::RefuseEntry(std::string reason) {
    notEnoughPasses->FindInChildren<Text>(true)->text = std::move(reason);
    ShowForASecond(*notEnoughPasses);
}

// Acts on whichever record is current, so a caller must confirm the mode first, as the IsChosen
// and SetModeStatus checks do. Otherwise another mode would be unlocked and its progress
// overwritten.
void ModeSelectionScreen::OpenCurrentMode(int levelsUnlocked) {
    gameData.CurrentGameModeStats->IsModeLocked = false;
    gameData.CurrentGameModeStats->TotalLevelUnlocked = levelsUnlocked;
}

void ModeSelectionScreen::ResumeChampionMode() {
    ChampionModeDataAssign();
    AssignSavedPlayerNames();
}

void ModeSelectionScreen::ResumeEliminationMode() {
    EliminationModeDataAssign();
    playerNames.ResetPlayerName();
}

void ModeSelectionScreen::ChampionModeDataAssign() {
    // The saved count starts at 1 and the level index at 0: with 3 levels unlocked, CurrentLevel
    // is 3 and the set-up gets 2.
    gameplayData.CurrentLevel = championLevelSaveStatusData.TotalLevelsUnlocked;
    SetUpChampionshipLevel(gameplayData.CurrentLevel - 1);
}

void ModeSelectionScreen::EliminationModeDataAssign() {
    eliminationModeLevelData.TotalLevelsUnlocked = 1;
    SetUpEliminationLevel(0);
    // Written after the set-up, so that these values win over whatever it put there. The track is
    // drawn from 0 to 7, as the upper bound is left out.
    gameplayData.CurrentLevel = gameplayData.LevelReward = gameplayData.coinsReward = 0;
    gameplayData.StartLap = gameplayData.MaxRaceTime = 0;
    gameplayData.CurrentTrack = Chance().Range(0, OpeningTracks);
    gameplayData.EliminateCounterPerTime = currentEliminationlevelData().EliminationCount;
}

void ModeSelectionScreen::SeasonpassModeDataAssign() {
    SetUpDuel(OpeningTracks, Bracket().levelObjectives);
    // Seven opponents and the player fill the bracket of eight. PlaySeasonpass cuts this to one
    // for the duel itself.
    gameplayData.NumberOfOpponents = SeasonPassScreen::Racers - 1;
    gameplayData.CurrentLevel = 0;
    gameplayData.EliminateCounterPerTime = 1;
}

const ChampionLevelData& ModeSelectionScreen::currentChampionlevelData() const {
    // Needs at least one unlocked level, since a count of 0 would ask for index -1.
    return championModeLevelData.LevelsData.at(championLevelSaveStatusData.TotalLevelsUnlocked - 1);
}

const EliminationData& ModeSelectionScreen::currentEliminationlevelData() const {
    return eliminationModeLevelData.LevelsData.at(0);
}

void ModeSelectionScreen::CurrentChampionLevelSelection() {
    championLevelSelection->SetActive(true);
    championLevelSelection->Get<Canvas>().SetEnabled(true);
    const int newest = gameData.CurrentGameModeStats->TotalLevelUnlocked - 1;
    championLevelSelection->Get<ChampionLevelSelection>().SetCurrentLevelStats(newest);
}

void ModeSelectionScreen::AssignSavedPlayerNames() {
    playerNames.ResetPlayerName();
    // The first round is enough, because AssignChampionPlayerName enters the same riders in every
    // round.
    Run(AssignPlayerNames(championLevelSaveStatusData.championLevels.at(0),
                          currentChampionlevelData().NumberOfOpponents));
}

Routine ModeSelectionScreen::AssignEliminationPlayerNames() {
    const int level = eliminationLevelSaveStatus.TotalLevelsUnlocked - 1;
    return AssignPlayerNames(eliminationLevelSaveStatus.eliminationLevels.at(0),
                             eliminationModeLevelData.LevelsData.at(level).NumberOfOpponents);
}

// The round is held by reference across the wait, so it must outlive the frame; the callers here
// pass one kept in the save status. The loop takes one name more than there are opponents, for the
// player: 7 opponents mean places 0 to 7.
Routine ModeSelectionScreen::AssignPlayerNames(const ChampionLevel& round, int opponents) {
    co_await EndOfFrame();
    for (int i = 0; i <= opponents; ++i) {
        const std::string& name = round.playersAggregates.at(i).PlayerName;
        Log::Info("::::name:::{}", name);
        Shared<PlayerNames>().AddPlayerName(name);
    }
}

void ModeSelectionScreen::EnterRacers(ChampionLevel& round, int opponents) const {
    round.IsLevelCompleted = false;
    // Replaces each entry whole, so nothing of an earlier series stays in these places. Both lists
    // need at least opponents + 1 entries.
    for (int i = 0; i <= opponents; ++i) round.playersAggregates.at(i) = {0, playerNames.playerNames.at(i)};
}

// Each of these two saves the passes together with the series that they bought.

Routine ModeSelectionScreen::AssignChampionPlayerName() {
    co_await EndOfFrame();
    for (ChampionLevel& round : championLevelSaveStatusData.championLevels) {
        EnterRacers(round, currentChampionlevelData().NumberOfOpponents);
    }
    GameDataManager::instance->UpdateChampionData();
    GameDataManager::instance->UpdateGameData();
}

Routine ModeSelectionScreen::AssignEliminationPlayerName() {
    co_await EndOfFrame();
    EnterRacers(eliminationLevelSaveStatus.eliminationLevels.at(0), currentEliminationlevelData().NumberOfOpponents);
    GameDataManager::instance->SaveEliminationData();
    GameDataManager::instance->UpdateGameData();
}

}  // namespace kd
