/*
 * Handles what happens when the player restarts, goes on to the next race or leaves for the menu.
 * The public methods choose a way out, then end in LeaveFor, which shows the loading state and
 * loads a scene, or in GoOnToNextRace, which sets up the next level and reaches LeaveFor half a
 * second later through StartRaceAgain. They share gamePlayData and defaultTime, and nextRace_
 * keeps a second choice from cutting in during that half second. An empty tank shows the fuel
 * pop-up instead of starting a race.
 */
#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/ModeTables.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/GameManager.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/LevelCompletePanel.h"
#include "services/AdManager.h"

namespace kd {
namespace {

constexpr int TutorialLastStep = 4;
/// The duels after the first are held on the first four tracks.
constexpr int DuelTracks = 4;

// A race costs one unit, so anything below 1 counts as empty.
bool HasFuel() {
    return Data::gameSaveData.Fuel >= 1;
}

// These modes are exempt from the bike class check in LoadNextLevel, and like the campaign they
// take a new time limit in GoOnToNextRace.
bool IsSeries(GameModes mode) {
    return mode == GameModes::CHAMPIONSHIP || mode == GameModes::ELIMINATION || mode == GameModes::SEASONPASS;
}

void StopConfetti() {
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->StopConfettiSound();
}

void HideMrec() {
    if (AdManager* ads = AdManager::Instance.Get(); ads && ads->isShowingMrecBanner) ads->HideMrecBanner();
}

}  // namespace

// During the wait for the next race a restart would take fuel and load the scene, and the waiting
// routine would then do both again.
void GameplayUIManager::RestartGame() {
    if (nextRace_.IsRunning()) return;
    StartRaceAgain();
}

void GameplayUIManager::StartRaceAgain() {
    if (HasFuel()) {
        FuelSystemManager::Instance->SubtractFuel(1);
        // A pause leaves the time scale at 0, which would otherwise carry over into the new race.
        Time::SetScale(1);
        Log::Info("Time.timeScaleeeeeee 111");
        gamePlayData.Current_RaceStatus = RaceStatus::NONE;
        // The limit may have moved during the race, so the rerun gets back the one it began with.
        gamePlayData.MaxRaceTime = defaultTime;
        SoundClickForward();
        SendEvent("RestartLevel");
        gamePlayData.IsTutorial = false;
        LeaveFor(Scene_Type::Tarmix_Gameplay);
    } else {
        // Without fuel the scene stays loaded and its clock stands still behind the pop-up.
        ChangeGameState(GameState::POPUP);
        Time::SetScale(0);
    }

    // IsTutorial was cleared above if a race is starting, so the ads stay up only for a tutorial
    // that ran out of fuel.
    if (!gamePlayData.IsTutorial) {
        HideMrec();
        ShowGameplayBanner(false);
    }
    StopConfetti();
}

void GameplayUIManager::LoadNextLevel() {
    if (nextRace_.IsRunning()) return;
    RaceManager::StopTracking();

    // CurrentLevel counts from 0: of 10 levels, index 9 is the last, and 9 + 1 >= 10 leads to the
    // menu.
    if (Data::gameSaveData.isSeasonPassEvent || gamePlayData.CurrentLevel + 1 >= gamePlayData.TotalModeLevels) {
        GoToMainMenu();
    } else if (Data::GetCurrentBikeClass() < gameData.currentCup && !IsSeries(gamePlayData.gameMode)) {
        panelsType.completeScreen->ShowMissMatchPopup();
    } else {
        GoOnToNextRace("LoadNextLevel");
    }
    HideMrec();
    StopConfetti();
    ShowGameplayBanner(false);
}

void GameplayUIManager::GoToMainMenu() {
    if (nextRace_.IsRunning()) return;
    Log::Info("Go to Main Menu : {} total level: {}", gamePlayData.CurrentLevel, gamePlayData.TotalModeLevels);
    Time::SetScale(1);
    SoundClickBackward();

    // Leaving on step 4 moves the tutorial to step 5 before the display is refreshed, so the
    // branch cannot run twice for the same step.
    if (gamePlayData.IsTutorial && gamePlayData.TutorialStepCount == TutorialLastStep) {
        gamePlayData.IsGameplay = false;
        gamePlayData.TutorialStepCount = TutorialLastStep + 1;
        GameplayUIDisplay::instance->UpdateTutorialSteps();
    }

    const GameModes mode = gamePlayData.gameMode;
    // Elimination and season pass go straight on to the next race, except after the last level, a
    // failed race or from the pause. With 5 levels, indexes 0 to 3 may go on and 4 may not.
    const bool mayGoOn = gamePlayData.CurrentLevel < gamePlayData.TotalModeLevels - 1 && !LevelFailPanel->IsEnabled() &&
                         !PausedPanel->IsEnabled();
    if (mayGoOn && mode == GameModes::ELIMINATION) {
        GoOnToNextRace("LoadNextLevel elimination");
    } else if (mayGoOn && mode == GameModes::SEASONPASS) {
        GoOnToNextRace("LoadNextLevel Seasonpass");
    } else {
        if (mode == GameModes::SEASONPASS) gameData.IsLockSeasonpassMode();
        LeaveFor(Scene_Type::New_UI);
    }
    HideMrec();
    SendEvent("GamePlayToMainMenu");
    StopConfetti();
}

void GameplayUIManager::GoToGarage() {
    gamePlayData.IsShowGarage = true;
    gamePlayData.IsShowUpgradePanel = true;
    GoToMainMenu();
}

void GameplayUIManager::GoToBikes() {
    gamePlayData.IsShowGarage = true;
    gamePlayData.IsShowUpgradePanel = false;
    GoToMainMenu();
}

// The tank is checked first, so that the level moves on only when its race really starts.
void GameplayUIManager::GoOnToNextRace(const std::string& eventName) {
    // The unit is only checked here; StartRaceAgain takes it when the wait is over.
    if (!HasFuel()) return ChangeGameState(GameState::POPUP);

    const GameModes mode = gamePlayData.gameMode;
    if (mode == GameModes::SEASONPASS) {
        // The reward step has moved the bracket, and the level with it.
        SeasonPassNextLevel();
    } else {
        // The set-up calls below read CurrentLevel, so it has to move first.
        ++gamePlayData.CurrentLevel;
    }
    if (mode == GameModes::CAMPAIGN) CampaignModeNextLevel();
    if (mode == GameModes::ELIMINATION) EliminationLevelData();
    if (mode == GameModes::CHAMPIONSHIP) SetUpChampionshipLevel(gamePlayData.CurrentLevel);
    // StartRaceAgain copies defaultTime back into MaxRaceTime. Without this line the next race
    // would run with the limit of the one just finished.
    if (mode == GameModes::CAMPAIGN || IsSeries(mode)) defaultTime = gamePlayData.MaxRaceTime;

    nextRace_ = Run(LoadingNextLevelScene());
    SoundClickForward();
    SendEvent(eventName);
}

Routine GameplayUIManager::LoadingNextLevelScene() {
    co_await RealSeconds(0.5f);
    // RestartGame would return at once here, because nextRace_ is still running.
    StartRaceAgain();
}

void GameplayUIManager::LeaveFor(Scene_Type scene) {
    RaceManager::StopTracking();
    ChangeGameState(GameState::LOADING);
    GameManager::Instance->UnloadTrackAddativeScene();
    AudioManager::AudioMasterPlayStatus = false;
    Run(LoadSceneAsync(scene, 0));
}

// The scene type changes before the wait, so it already names the destination while the old scene
// is up. The handle is kept in `async`, and the loop ends at once if that is null.
Routine GameplayUIManager::LoadSceneAsync(Scene_Type scene, float realSeconds) {
    gameData.Current_SceneType = scene;
    co_await RealSeconds(realSeconds);
    async = Scenes::Load(NameOf(scene));
    while (async && !async->isDone) co_await NextFrame();
}

void GameplayUIManager::CampaignModeNextLevel() {
    SetUpCareerLevel(gamePlayData.CurrentLevel);
    Log::Info("campaing gamePlayData.NumberOfOpponents : {}", gamePlayData.NumberOfOpponents);
}

void GameplayUIManager::EliminationLevelData() {
    SetUpEliminationLevel(gamePlayData.CurrentLevel);
    Log::Info("Elimination gamePlayData.NumberOfOpponents : {}", gamePlayData.NumberOfOpponents);
}

void GameplayUIManager::SeasonPassNextLevel() {
    gameData.Current_SceneType = Scene_Type::Tarmix_Gameplay;
    // The active objectives are passed on as they stand, and the knockout counter starts again
    // from 0.
    SetUpDuel(DuelTracks, currentObjectives.ActiveObjectives);
    gamePlayData.EliminateCounterPerTime = 0;
    Log::Info("seasonpass gamePlayData.NumberOfOpponents : {}", gamePlayData.NumberOfOpponents);
}

void GameplayUIManager::CarrierlevelData() {
    // The level must lie within the table, since `at` throws past its end. The table's size also
    // becomes the mode's number of levels.
    const auto& levels = Shared<CarrierLevelsData>().LevelData;
    SetUpOlderLevel(levels.at(gamePlayData.CurrentLevel));
    gamePlayData.TotalModeLevels = int(levels.size());
    Log::Info("carrier gamePlayData.NumberOfOpponents : {}", gamePlayData.NumberOfOpponents);
}

}  // namespace kd
